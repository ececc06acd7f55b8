#pragma once
// Small shared rules. Every percent roll of the game goes through Probability; all draw from the
// shared random source.

#include <cstdint>
#include <utility>
#include <vector>

namespace bs {

class Util {
  public:
    // r = uniform [0, 1] x 100; passes when r < percent, or when both are exactly 100.
    static bool Probability(float percent);
    // A weighted pick over (key, weight) entries in their order: r = uniform [0, 1] x total;
    // the first key whose weight w has r <= w, else r -= w and on; 0 when nothing is picked.
    static int Lottery(const std::vector<std::pair<int, float>>& items);
    // The same with r given (the roll above, before it is scaled by the total).
    static int LotteryWithRoll(const std::vector<std::pair<int, float>>& items, float roll);
    static float CalcPercent(float value, float ratio) { return value * ratio / 100.0f; }
    // The decimal digit of source at position digit (1 = units, 2 = tens, ...).
    static int GetDigitValue(std::int64_t source, int digit);
};

}  // namespace bs
