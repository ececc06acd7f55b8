#pragma once
// The action effects over the enemy: one list of animated effects indexed by an action's
// ActAnim1/ActAnim2 (1-based), each with its sound and playback speed, and the effect object
// that plays one of them once and then reports its end to the battle.

#include <memory>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/ui/element.h"
#include "run/singleton.h"
#include "shell/clip.h"

namespace bs {

// One entry of the effect list.
struct ActionEffect {
    std::string description;
    std::string animationClip;  // the frames' folder: "Images/Effect/<n>/" + frame
    int frameCount = 8;
    Clip soundKey = Clip::AudioClipSlash01;
    float animationSpeed = 1;
};

class EffectAnimation : public Singleton<EffectAnimation> {
  public:
    // The shipped list: forty generated effects with their fitting sounds.
    static std::vector<ActionEffect> DefaultList();
    // The entry at 1-based position n, or none.
    const ActionEffect* Get(int n) const;

    std::vector<ActionEffect> actionEffectList = DefaultList();
    float frameSeconds = 0.06f;  // one frame at speed 1
};

// A copy of the effect template: plays its animation ("Default") once at `speed`, then marks the
// battle's end flag of `effectNumber` (1 or 2; others only go) and removes itself.
class EffectObject : public Behaviour, public BusyReporter {
  public:
    EffectObject(std::shared_ptr<ui::Element> parent, const ActionEffect& effect, float speed,
                 float frameSeconds, int effectNumber);

    bool IsBusy() const override { return !finished_; }
    // The steps until an armed effect has played through (its end sets the battle's flag).
    long long StepsUntilChange(double stepSeconds, long long limit) const override;
    // Normalized time of the "Default" state: 1 once it has played through.
    double NormalizedTime() const { return NormalizedTimeAt(elapsed_); }
    void DestroyMe();

    int effectNumber = 0;
    bool use = false;  // armed
    float speed = 1;

  protected:
    void Start() override;
    void Update(double deltaSeconds) override;
    void OnDestroy() override;

  private:
    double NormalizedTimeAt(double elapsed) const;
    void ShowFrame();

    std::weak_ptr<ui::Element> parent_;
    std::shared_ptr<ui::Image> image_;
    ActionEffect effect_;
    float frameSeconds_;
    double elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace bs
