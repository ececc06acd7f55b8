#pragma once
// Frame time. The window runs on real time; headless runs step a virtual clock by exactly one
// sixtieth of a second per frame, so minutes of play take microseconds and repeat exactly.

#include <chrono>

namespace bs {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since the clock started, as of the current frame.
    virtual double Now() const = 0;
    // Advances to the next frame and returns the seconds it covers.
    virtual double Tick() = 0;
};

class VirtualClock final : public Clock {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    double Now() const override { return static_cast<double>(frames_) * kFrameSeconds; }
    double Tick() override {
        ++frames_;
        return kFrameSeconds;
    }
    long long Frames() const { return frames_; }

  private:
    long long frames_ = 0;
};

class RealClock final : public Clock {
  public:
    // A frame longer than this (a stall, a debugger) counts as this long, so routines never leap.
    static constexpr double kMaxFrameSeconds = 0.1;

    RealClock();
    double Now() const override { return now_; }
    double Tick() override;

  private:
    std::chrono::steady_clock::time_point last_;
    double now_ = 0.0;
};

}  // namespace bs
