#pragma once
// Stand-in screens until the real title and main screens land: a title that types a line and
// offers a start button with a sound, fading into a plain main scene.

#include <memory>

#include "platform/behaviour.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"

namespace bs {

class Scene;

class StandInTitle : public Behaviour, public StateReporter {
  public:
    void ReportState(StateBlock& block) const override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    Routine TypeThenOffer();
    Routine SwitchSceneToMain();
    void OnClickGameStart();

    std::shared_ptr<ui::Text> message_;
    std::shared_ptr<ui::Button> start_;
    bool starting_ = false;
};

class StandInMain : public Behaviour, public StateReporter {
  public:
    void ReportState(StateBlock& block) const override;

  protected:
    void Awake() override;
    void Start() override;
};

void BuildStandInTitle(Scene& scene);
void BuildStandInMain(Scene& scene);

}  // namespace bs
