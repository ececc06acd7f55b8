/*
 * Turns the shared random source into percent rolls and weighted picks, and extracts decimal
 * digits.
 */
#include "run/util.h"

#include "platform/random.h"

namespace bs {

bool Util::Probability(float percent) {
    const float r = Random::Shared().Value() * 100.0f;
    return r < percent || (percent == 100.0f && r == 100.0f);
}

int Util::Lottery(const std::vector<std::pair<int, float>>& items) {
    return LotteryWithRoll(items, Random::Shared().Value());
}

int Util::LotteryWithRoll(const std::vector<std::pair<int, float>>& items, float roll) {
    float total = 0;
    for (const auto& item : items) {
        total += item.second;
    }
    float r = roll * total;
    // Weights 1 and 3 with roll 0.5 give r = 2; the first leaves 1, which the second covers.
    for (const auto& [key, weight] : items) {
        if (r <= weight) {
            return key;
        }
        r -= weight;
    }
    return 0;
}

int Util::GetDigitValue(std::int64_t source, int digit) {
    std::int64_t divisor = 1;
    for (int i = 1; i < digit; ++i) {
        divisor *= 10;
    }
    // Source 4725 with digit 3 gives 4725 / 100 = 47, then 7.
    return static_cast<int>((source / divisor) % 10);
}

}  // namespace bs
