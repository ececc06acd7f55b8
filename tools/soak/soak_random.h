#pragma once
// The soak's own random source (xoshiro256** seeded through SplitMix64), so that a soak seed
// plays the same run with every standard library and on every machine.

#include <array>
#include <cstdint>

namespace bs::soak {

class SoakRandom {
  public:
    explicit SoakRandom(std::uint64_t seed);

    std::uint64_t Next();
    // A whole number in [0, bound), without modulo bias; 0 when bound is 0.
    std::uint64_t Below(std::uint64_t bound);
    // A fraction in [0, 1).
    double Fraction();
    // True with the given probability (0 never, 1 always).
    bool Chance(double probability);

  private:
    std::array<std::uint64_t, 4> state_{};
};

// The --seed given to the game's start number `run` of a soak (run 0 is the first start). Kept
// to 32 bits so that a reproduction command stays short.
std::uint32_t GameSeedFor(std::uint64_t soakSeed, int run);

}  // namespace bs::soak
