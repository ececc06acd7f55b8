#pragma once
// Frame time. The window runs on real time; headless runs step a virtual clock in sixtieths of a
// second, so minutes of play take microseconds and repeat exactly. A virtual frame may cover many
// sixtieths at once (the clock jumps to the next thing due); it then counts as that many steps.

#include <algorithm>
#include <chrono>

namespace bs {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since the clock started, as of the current frame.
    virtual double Now() const = 0;
    // Advances to the next frame and returns the seconds it covers.
    virtual double Tick() = 0;
    // The steps the last Tick covered, each of StepSeconds (one, but for a jump).
    virtual long long TickSteps() const { return 1; }
    virtual double StepSeconds() const = 0;
};

class VirtualClock final : public Clock {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    double Now() const override { return static_cast<double>(frames_) * kFrameSeconds; }
    double Tick() override {
        tickSteps_ = std::max(1LL, nextSteps_);
        nextSteps_ = 1;
        frames_ += tickSteps_;
        return static_cast<double>(tickSteps_) * kFrameSeconds;
    }
    long long TickSteps() const override { return tickSteps_; }
    double StepSeconds() const override { return kFrameSeconds; }
    long long Frames() const { return frames_; }
    // The next Tick covers this many sixtieths at once.
    void JumpNextTick(long long steps) { nextSteps_ = steps; }

  private:
    long long frames_ = 0;
    long long tickSteps_ = 1;
    long long nextSteps_ = 1;
};

class RealClock final : public Clock {
  public:
    // A frame longer than this (a stall, a debugger) counts as this long, so routines never leap.
    static constexpr double kMaxFrameSeconds = 0.1;

    RealClock();
    double Now() const override { return now_; }
    double Tick() override;
    double StepSeconds() const override { return lastStep_; }

  private:
    double lastStep_ = 0.0;
    std::chrono::steady_clock::time_point last_;
    double now_ = 0.0;
};

}  // namespace bs
