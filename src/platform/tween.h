#pragma once
// Tweens: a value moved from where it stands to a target over a duration, with easing, a delay,
// loops and a completion callback. The UI helpers in ui/tweens.h build the usual ones (move,
// fade, scale, colour, text reveal) on top of this.

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace bs {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    OutBounce
};

// The eased fraction of `t` in [0, 1].
float EaseValue(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

using TweenValue = std::array<float, 4>;

class Tween {
  public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;

    // Moves the first `channels` values from what `getter` reads when the tween starts (after its
    // delay) to `target`, calling `setter` every frame.
    Tween(int channels, Getter getter, Setter setter, TweenValue target, double duration);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // `count` plays in all; -1 loops for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> callback);
    // Tweens are dropped once complete unless told to stay (for Rewind and replaying).
    Tween& SetAutoKill(bool autoKill);
    // The tween dies with this object (an element or behaviour it moves).
    Tween& SetLink(std::weak_ptr<const void> link);

    void Play();
    void Pause();
    // Back to the start value, paused.
    void Rewind();
    // Jumps to the end value and runs the completion callback.
    void Complete();
    void Kill();

    bool IsPlaying() const { return playing_ && !killed_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsKilled() const { return killed_ || (hasLink_ && link_.expired()); }
    bool AutoKill() const { return autoKill_; }
    double Duration() const { return duration_; }

    // Advances by `steps` frames of `deltaSeconds` each; called by the TweenRunner.
    void Advance(double deltaSeconds, long long steps = 1);
    // How many more steps of `stepSeconds` until it finishes, `limit` at most (and for a tween
    // that is paused or loops for ever).
    long long StepsToFinish(double stepSeconds, long long limit) const;

  private:
    friend class TweenRunner;

    struct Timing {
        double delayLeft;
        double elapsed;
        int loopsDone;
    };
    enum class StepEnd { Delayed, Moved, Finished };
    struct StepResult {
        StepEnd end;
        float fraction;  // the value to show, when not Delayed
    };
    // One step of the tween's time, shared by Advance and StepsToFinish so that both count alike.
    StepResult StepTime(Timing& timing, double deltaSeconds) const;
    void Apply(float fraction);
    void Finish();

    int channels_;
    Getter getter_;
    Setter setter_;
    TweenValue start_{};
    TweenValue target_;
    double duration_;
    double delay_ = 0.0;
    double elapsed_ = 0.0;  // time into the current loop, after the delay
    double delayLeft_ = 0.0;
    int loops_ = 1;
    int loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    std::function<void()> onComplete_;
    std::weak_ptr<const void> link_;
    bool hasLink_ = false;
    bool started_ = false;
    bool playing_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool autoKill_ = true;
    // Playing when the runner's frame began (see TweenRunner::BeginFrame).
    bool playingAtFrameStart_ = false;
};

// Steps the tweens of one scene.
class TweenRunner {
  public:
    // New tweens play at once unless auto-play is off (then they wait for Play()).
    void SetAutoPlay(bool autoPlay) { autoPlay_ = autoPlay; }
    bool AutoPlay() const { return autoPlay_; }

    std::shared_ptr<Tween> Add(std::shared_ptr<Tween> tween);
    std::shared_ptr<Tween> To(int channels, Tween::Getter getter, Tween::Setter setter,
                              TweenValue target, double duration);

    // The start of a frame that may stand for several steps: a tween playing now plays through
    // all of them, while one added or set playing during the frame plays only its last step, as
    // it would have done frame by frame.
    void BeginFrame();
    // One frame of `steps` steps of `deltaSeconds` each.
    void Step(double deltaSeconds, long long steps = 1);
    // Steps until the first tween finishes, `limit` at most.
    long long StepsToNextFinish(double stepSeconds, long long limit) const;
    void KillAll();
    bool AnyPlaying() const;
    std::size_t Count() const { return tweens_.size(); }

  private:
    std::vector<std::shared_ptr<Tween>> tweens_;
    bool autoPlay_ = true;
    bool frameBegun_ = false;
};

}  // namespace bs
