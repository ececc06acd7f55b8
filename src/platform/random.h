#pragma once
// The game's one shared random source. Scripted runs seed it from the command line so that a run
// is reproducible; tests seed it directly.

#include <cstdint>
#include <random>

namespace bs {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1);

    // The source every rule of the game draws from.
    static Random& Shared();

    void Seed(std::uint64_t seed);
    // A uniform fraction in [0, 1], both ends included.
    float Value();
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

  private:
    std::mt19937_64 engine_;
};

}  // namespace bs
