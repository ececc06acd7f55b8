#pragma once
// The three opacity loops of a battle: the enemy's blink when hit, the red screen flash when the
// knight is hit, and the blink of the selected command.

#include <memory>

#include "platform/tween.h"
#include "platform/ui/element.h"

namespace bs {

// The enemy picture fades to 0 over `time` and back, four legs (two blinks), ending opaque.
struct DOTEnemyDamage {
    std::shared_ptr<ui::Element> img_Target;
    float time = 0.08f;
    void Play(TweenRunner& tweens);
};

// A full-screen colour shown, to opacity/255 over `time` and back four legs, then hidden.
struct DOTDamageFlash {
    std::shared_ptr<ui::Element> img_Target;
    float opacity = 120;
    float time = 0.06f;
    void Play(TweenRunner& tweens);
};

// The selected command's endless blink to 150/255 and back; Stop puts back the opacity it had
// when the loop was made. Driven from the owner's frame rather than by a tween, so that a
// selected command does not keep the game from settling while it waits for the second tap.
struct DOTFlashing {
    std::shared_ptr<ui::Element> image;
    float time = 0.4f;
    float startAlpha = 1;
    double elapsed = 0;
    bool playing = false;

    void CreateTween(std::shared_ptr<ui::Element> target, float seconds);
    void Play() { playing = image != nullptr; }
    void Stop();
    void Advance(double deltaSeconds);
    bool IsPlaying() const { return playing; }
};

}  // namespace bs
