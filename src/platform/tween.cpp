/*
 * Moves values from a start to a target over time. TweenRunner holds the tweens and passes each
 * frame's steps to Advance, which lets StepTime do the clock work on a copy of the timing, then
 * has Apply ease the fraction and call the setter. The start value is read through the getter only
 * when the delay is over, not at construction. Getters, setters and completion callbacks may call
 * back into a tween or the runner, so state is stored before each such call.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bs {

// Input is clamped to 0..1, but the result may leave that range: OutBack at t = 0.5 gives about
// 1.09 before settling at 1.
float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1.0f;
            return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
        }
        // Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 between
        // them; each shift of t centres its parabola on its low point.
        case Ease::OutBounce: {
            constexpr float n1 = 7.5625f;
            constexpr float d1 = 2.75f;
            if (t < 1.0f / d1) {
                return n1 * t * t;
            }
            if (t < 2.0f / d1) {
                t -= 1.5f / d1;
                return n1 * t * t + 0.75f;
            }
            if (t < 2.5f / d1) {
                t -= 2.25f / d1;
                return n1 * t * t + 0.9375f;
            }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
    }
    return t;
}

// Apply indexes the values by channel, hence the limit of 1 to 4. A negative duration becomes 0,
// which ends a play in a single step.
Tween::Tween(int channels, Getter getter, Setter setter, TweenValue target, double duration)
    : channels_(std::clamp(channels, 1, 4)),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      target_(target),
      duration_(std::max(0.0, duration)) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

// Once the tween has started, a new delay takes effect only after Rewind().
Tween& Tween::SetDelay(double seconds) {
    delay_ = std::max(0.0, seconds);
    if (!started_) {
        delayLeft_ = delay_;
    }
    return *this;
}

// A count of 0 becomes one play; a negative count repeats endlessly.
Tween& Tween::SetLoops(int count, LoopType type) {
    loops_ = count == 0 ? 1 : count;
    loopType_ = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

// A default weak_ptr also reports itself expired, so the flag records that a link was really
// given.
Tween& Tween::SetLink(std::weak_ptr<const void> link) {
    link_ = std::move(link);
    hasLink_ = true;
    return *this;
}

void Tween::Play() {
    if (killed_) {
        return;
    }
    playing_ = true;
}

void Tween::Pause() {
    playing_ = false;
}

// Puts the start value back if one was read, then leaves the tween paused; Play() is needed to run
// it again. Clearing started_ makes the next run read the getter afresh.
void Tween::Rewind() {
    if (IsKilled()) {
        return;
    }
    if (started_) {
        Apply(0.0f);
    }
    playing_ = false;
    complete_ = false;
    started_ = false;
    elapsed_ = 0.0;
    delayLeft_ = delay_;
    loopsDone_ = 0;
}

// Jumps to the end value, skipping any delay, and runs the completion callback. An endless tween
// ends at its target.
void Tween::Complete() {
    if (IsKilled() || complete_) {
        return;
    }
    if (!started_) {
        if (getter_) {
            start_ = getter_();
        }
        started_ = true;
    }
    // A yoyo with an even number of plays ends where it began.
    const bool endsAtStart = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
    Apply(endsAtStart ? 0.0f : 1.0f);
    Finish();
}

// Only marks the tween: neither the setter nor the callback runs, and the runner drops it at the
// end of its next Step().
void Tween::Kill() {
    killed_ = true;
}

// Advances the given timing by one step without touching the tween, so that Advance and
// StepsToFinish share the same arithmetic.
Tween::StepResult Tween::StepTime(Timing& t, double deltaSeconds) const {
    if (t.delayLeft > 0.0) {
        t.delayLeft -= deltaSeconds;
        if (t.delayLeft > 1e-9) {
            return {StepEnd::Delayed, 0.0f};
        }
        // The part of the frame after the delay counts towards the tween.
        deltaSeconds = -t.delayLeft;
        t.delayLeft = 0.0;
    }
    t.elapsed += deltaSeconds;
    for (;;) {
        if (duration_ <= 0.0 || t.elapsed + 1e-9 >= duration_) {
            ++t.loopsDone;
            // loopsDone already includes the play just ended, so an even count means that play ran
            // backwards; below, where the current play is still unfinished, it is an odd count.
            const bool backwards = loopType_ == LoopType::Yoyo && t.loopsDone % 2 == 0;
            if (loops_ > 0 && t.loopsDone >= loops_) {
                return {StepEnd::Finished, backwards ? 0.0f : 1.0f};
            }
            // Time past the end carries into the next play: with a duration of 0.5, 0.6 leaves
            // 0.1, a fraction of 0.2, or 0.8 on a yoyo's second play. The tolerance can leave it a
            // hair below zero, which EaseValue clamps.
            t.elapsed = duration_ <= 0.0 ? 0.0 : t.elapsed - duration_;
            // A zero duration uses up one play per step; continuing here would never end for an
            // endless tween.
            if (duration_ <= 0.0) {
                return {StepEnd::Moved, backwards ? 0.0f : 1.0f};
            }
            continue;
        }
        const float fraction = static_cast<float>(t.elapsed / duration_);
        const bool backwards = loopType_ == LoopType::Yoyo && t.loopsDone % 2 == 1;
        return {StepEnd::Moved, backwards ? 1.0f - fraction : fraction};
    }
}

void Tween::Advance(double deltaSeconds, long long steps) {
    // Each step adds its own seconds, so a run of steps ends exactly where as many frames would;
    // only the last one shows the value (nothing looks at it in between).
    if (!IsPlaying() || IsKilled()) {
        return;
    }
    Timing timing{delayLeft_, elapsed_, loopsDone_};
    auto keepTiming = [&] {
        delayLeft_ = timing.delayLeft;
        elapsed_ = timing.elapsed;
        loopsDone_ = timing.loopsDone;
    };
    // The getter is the one call out between the steps: after it the tween is looked at again.
    bool calledOut = false;
    for (long long i = 0; i < steps; ++i) {
        if (calledOut && (!IsPlaying() || IsKilled())) {
            return;
        }
        const StepResult result = StepTime(timing, deltaSeconds);
        if (result.end == StepEnd::Delayed) {
            continue;
        }
        if (!started_) {
            // The getter must see the current timing, and the timing is read again afterwards in
            // case the getter changed it, for instance through Rewind().
            keepTiming();
            if (getter_) {
                start_ = getter_();
            }
            started_ = true;
            calledOut = true;
            timing = Timing{delayLeft_, elapsed_, loopsDone_};
        }
        if (result.end == StepEnd::Finished) {
            keepTiming();
            Apply(result.fraction);
            Finish();
            return;
        }
        if (i == steps - 1) {
            // Stored before the setter runs, and nothing is written after it, so a Pause() or
            // Rewind() made by the setter stands.
            keepTiming();
            Apply(result.fraction);
            return;
        }
    }
    // Reached when the last step was still within the delay; the setter has not been called.
    keepTiming();
}

// Plays the steps on a copy of the timing, so no getter, setter or callback runs. The result never
// exceeds limit, which also stands for "not before then": a fresh 1-second tween with steps of
// 0.25 gives 4, but 3 under a limit of 3.
long long Tween::StepsToFinish(double stepSeconds, long long limit) const {
    if (!IsPlaying() || IsKilled() || loops_ < 0) {
        return limit;
    }
    Timing timing{delayLeft_, elapsed_, loopsDone_};
    for (long long steps = 1; steps < limit; ++steps) {
        if (StepTime(timing, stepSeconds).end == StepEnd::Finished) {
            return steps;
        }
    }
    return limit;
}

void Tween::Apply(float fraction) {
    if (!setter_) {
        return;
    }
    const float eased = EaseValue(ease_, fraction);
    TweenValue value = start_;
    for (int i = 0; i < channels_; ++i) {
        value[i] = start_[i] + (target_[i] - start_[i]) * eased;
    }
    setter_(value);
}

void Tween::Finish() {
    // Both flags are set before the callback, so that it can rewind and replay this very tween.
    complete_ = true;
    playing_ = false;
    if (onComplete_) {
        // The callback may start other tweens or drop the last reference to this one.
        auto callback = onComplete_;
        callback();
    }
}

std::shared_ptr<Tween> TweenRunner::Add(std::shared_ptr<Tween> tween) {
    if (autoPlay_) {
        tween->Play();
    }
    tweens_.push_back(tween);
    return tween;
}

std::shared_ptr<Tween> TweenRunner::To(int channels, Tween::Getter getter, Tween::Setter setter,
                                       TweenValue target, double duration) {
    return Add(
        std::make_shared<Tween>(channels, std::move(getter), std::move(setter), target, duration));
}

// Notes which tweens are already playing, so that Step() can tell them from those started later in
// the same frame.
void TweenRunner::BeginFrame() {
    frameBegun_ = true;
    for (const std::shared_ptr<Tween>& tween : tweens_) {
        tween->playingAtFrameStart_ = tween->IsPlaying();
    }
}

void TweenRunner::Step(double deltaSeconds, long long steps) {
    const bool sinceBegin = std::exchange(frameBegun_, false);
    const std::size_t count = tweens_.size();
    // Tweens added by a callback wait for the next Step(), since count is fixed beforehand; the
    // second test covers a callback that empties the list.
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        // This copy keeps the tween alive and reachable if a callback changes the vector.
        std::shared_ptr<Tween> tween = tweens_[i];
        if (!tween->IsKilled()) {
            // After BeginFrame(), a tween that was not yet playing then gets one step instead of
            // all: with 5 steps, it advances by 1.
            const bool wholeFrame = !sinceBegin || tween->playingAtFrameStart_;
            tween->Advance(deltaSeconds, wholeFrame ? steps : 1);
        }
    }
    // Removal waits until the loop is over so that indices hold. A completed tween without
    // auto-kill stays and can be rewound.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) {
        return tween->IsKilled() || (tween->IsComplete() && tween->AutoKill());
    });
}

void TweenRunner::KillAll() {
    for (auto& tween : tweens_) {
        // Others may still hold these tweens, so clearing the list alone would not stop them.
        tween->Kill();
    }
    tweens_.clear();
}

long long TweenRunner::StepsToNextFinish(double stepSeconds, long long limit) const {
    long long steps = limit;
    for (const std::shared_ptr<Tween>& tween : tweens_) {
        if (!tween->IsKilled()) {
            // The smallest count so far serves as the next limit, so later tweens are simulated no
            // further than needed.
            steps = std::min(steps, tween->StepsToFinish(stepSeconds, steps));
        }
    }
    return steps;
}

bool TweenRunner::AnyPlaying() const {
    return std::any_of(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& tween) {
        // Kill() leaves playing_ as it was, hence both tests.
        return tween->IsPlaying() && !tween->IsKilled();
    });
}

}  // namespace bs
