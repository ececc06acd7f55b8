#pragma once
// The full-screen black panel that every place transition and the title fade through.

#include <memory>

#include "platform/tween.h"
#include "platform/ui/element.h"
#include "run/singleton.h"

namespace bs {

class TransitionPanel : public Singleton<TransitionPanel> {
  public:
    // `fadeSeconds` is the length of each fade (`time`), `waitSeconds` how long place routines
    // wait inside a transition (`wait`).
    TransitionPanel(float fadeSeconds, float waitSeconds);

    // Transparent black, shown.
    void OpenPanel();
    // Opaque black, shown.
    void OpenPanelBlack();
    void ClosePanel();
    // Builds tween01 (opacity to 1 over `time`) and tween02 (opacity to 0 over `time`), both
    // waiting to be played.
    void CreateTween();
    void Init();

    std::shared_ptr<Tween> tween01;
    std::shared_ptr<Tween> tween02;
    float time;
    float wait;
    float transitionWaitTime() const { return wait; }
    bool IsShown() const;
    float Opacity() const;

  protected:
    void SingletonAwake() override;

  private:
    std::shared_ptr<ui::Image> targetImg_;
    Color transparentColor_ = Color::Black().WithAlpha(0.0f);
};

}  // namespace bs
