/*
 * Produces the numbers behind the soak's choices, and the seeds of the games it starts, from
 * integer arithmetic alone. Each draw advances the shared state, so adding, dropping or reordering
 * a draw changes everything a given soak seed plays afterwards.
 */
#include "soak/soak_random.h"

namespace bs::soak {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    // k must lie between 1 and 63, since a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

}  // namespace

SoakRandom::SoakRandom(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
        // Each call advances the local seed, so the four words differ and cannot all be zero, a
        // state the generator would never leave.
        word = SplitMix64(seed);
    }
}

std::uint64_t SoakRandom::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint64_t SoakRandom::Below(std::uint64_t bound) {
    if (bound == 0) {
        return 0;
    }
    // Lemire's multiply-and-reject: the high word of x * bound is uniform once the low word
    // clears the threshold.
    const std::uint64_t threshold = (0 - bound) % bound;
    // For a bound of 6 the threshold is 4, so a retry is very rare.
    while (true) {
        const unsigned __int128 product = static_cast<unsigned __int128>(Next()) * bound;
        if (static_cast<std::uint64_t>(product) >= threshold) {
            return static_cast<std::uint64_t>(product >> 64);
        }
    }
}

double SoakRandom::Fraction() {
    // The top 53 bits fill a double's mantissa exactly, so the result cannot round up to 1.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

bool SoakRandom::Chance(double probability) {
    // The certain cases return without drawing a number.
    if (probability >= 1.0) {
        return true;
    }
    if (probability <= 0.0) {
        return false;
    }
    return Fraction() < probability;
}

std::uint32_t GameSeedFor(std::uint64_t soakSeed, int run) {
    // Using run + 1 keeps the first start's multiplier from being zero.
    std::uint64_t x = soakSeed ^ (0xd1b54a32d192ed03ULL * static_cast<std::uint64_t>(run + 1));
    return static_cast<std::uint32_t>(SplitMix64(x) >> 32);
}

}  // namespace bs::soak
