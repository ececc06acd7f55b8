/*
 * Measures real frame time and adds it, capped, to a running game time.
 */
#include "platform/clock.h"

#include <algorithm>

namespace bs {

RealClock::RealClock() : last_(std::chrono::steady_clock::now()) {}

double RealClock::Tick() {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    // Moved on by the full time even when the step is capped: after a 3-second stall, 2.9 seconds
    // are dropped, not carried over.
    last_ = now;
    const double step = std::clamp(seconds, 0.0, kMaxFrameSeconds);
    now_ += step;
    lastStep_ = step;
    return step;
}

}  // namespace bs
