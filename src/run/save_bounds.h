#pragma once
// The ranges a loaded value is brought into. A damaged or hand-made save can hold any number, and
// the rules and the screens were written for the numbers play can reach: a floor below 1, a count
// at INT_MAX or a statistic of 3e38 overflows where they add or multiply. Each value outside its
// range is logged once (key, value read, value used). docs/save-format.md lists the ranges.

#include "run/save_key.h"

namespace bs::save_bounds {

// Counts and turn counters (deaths, restarts, status turns, enemy turns): far above any play.
inline constexpr int kMaxCount = 9999999;
// Hit points, statistics' products, experience and blood totals: far above any play, far below
// where a float loses whole numbers or an int conversion overflows.
inline constexpr float kMaxFigure = 9999999.0f;

// The value within [low, high]; logged when it was not.
int Within(SaveKey key, int value, int low, int high);
// The value within [low, high]; a value that is not a number becomes low. Logged when changed.
float Within(SaveKey key, float value, float low, float high);

}  // namespace bs::save_bounds
