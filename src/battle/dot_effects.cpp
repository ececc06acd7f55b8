/*
 * Runs the battle's opacity blinks in two ways. The hit effects hand a yoyo fade to the tween
 * runner and set their final state on completion. The command blink keeps its own clock:
 * CreateTween arms it, Play lets it run, and Advance must be called with each frame's time.
 */
#include "battle/dot_effects.h"

#include "platform/ui/tweens.h"

namespace bs {

void DOTEnemyDamage::Play(TweenRunner& tweens) {
    if (!img_Target) {
        return;
    }
    auto target = img_Target;
    target->SetAlpha(1);
    // Played by hand, as every tween here: the main scene's runner builds them paused.
    ui::FadeTo(tweens, target, 0.0f, time)
        ->SetLoops(4, LoopType::Yoyo)
        .OnComplete([target] { target->SetAlpha(1); })
        .Play();
}

void DOTDamageFlash::Play(TweenRunner& tweens) {
    if (!img_Target) {
        return;
    }
    auto target = img_Target;
    target->SetAlpha(0);
    target->SetActive(true);
    ui::FadeTo(tweens, target, opacity / 255.0f, time)
        ->SetLoops(4, LoopType::Yoyo)
        .OnComplete([target] { target->SetActive(false); })
        .Play();
}

void DOTFlashing::CreateTween(std::shared_ptr<ui::Element> target, float seconds) {
    // Comes before the opacity is read: re-arming the same element in mid-blink would otherwise
    // record a dimmed value as its start.
    Stop();
    image = std::move(target);
    time = seconds;
    startAlpha = image ? image->Alpha() : 1.0f;
    elapsed = 0;
}

void DOTFlashing::Stop() {
    if (image && playing) {
        image->SetAlpha(startAlpha);
    }
    playing = false;
    elapsed = 0;
}

void DOTFlashing::Advance(double deltaSeconds) {
    if (!playing || !image || time <= 0) {
        return;
    }
    elapsed += deltaSeconds;
    // At 0.4 s a leg, 0.7 s is 1.75 legs: leg 1 is odd and runs back, so t = 1 - 0.75 = 0.25, a
    // quarter of the way to the low opacity.
    const double legs = elapsed / time;
    const double within = legs - static_cast<double>(static_cast<long long>(legs));
    const bool back = static_cast<long long>(legs) % 2 == 1;
    const float t = static_cast<float>(back ? 1.0 - within : within);
    const float low = 150.0f / 255.0f;
    image->SetAlpha(startAlpha + (low - startAlpha) * t);
}

}  // namespace bs
