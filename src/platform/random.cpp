#include "platform/random.h"

namespace bs {

Random::Random(std::uint64_t seed) : engine_(seed) {}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::Seed(std::uint64_t seed) {
    engine_.seed(seed);
}

float Random::Value() {
    // Dividing a 24-bit draw by its largest value makes both 0 and 1 reachable exactly, as the
    // rules' "100 always passes" percent roll needs.
    constexpr std::uint64_t kSteps = (1u << 24) - 1;
    const std::uint64_t draw = engine_() >> 40;
    return static_cast<float>(static_cast<double>(draw) / static_cast<double>(kSteps));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(engine_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace bs
