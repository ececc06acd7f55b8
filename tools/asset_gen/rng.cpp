/*
 * Supplies repeatable randomness: a seeded generator, hashes that make seeds from text or numbers,
 * and smooth noise over the plane. The generator advances its state with every draw, so the order
 * of calls matters, while the noise functions keep no state and depend on their arguments alone.
 */
#include "rng.h"

#include <cmath>

namespace bs::assets {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint32_t LatticeHash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed ^ 0x27D4EB2Du;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = Rotl(h, 13) * 0xC2B2AE35u;
    h ^= static_cast<std::uint32_t>(y) * 0x165667B1u;
    h = Rotl(h, 17) * 0x9E3779B1u;
    h ^= h >> 15;
    return h;
}

float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

Rng::Rng(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        const std::uint64_t v = SplitMix(x);
        state_[i] = static_cast<std::uint32_t>(v);
        state_[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
    // An all-zero state would produce zeros for ever, since every step only shifts, rotates and
    // xors it.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) {
        state_[0] = 1;
    }
}

std::uint32_t Rng::NextU32() {
    const std::uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

float Rng::Unit() {
    // Keeps 24 bits, which a float holds exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f);
}

float Rng::Range(float lo, float hi) {
    return lo + (hi - lo) * Unit();
}

// Both ends are included: Int(0, 8) has a span of 9 and gives 0 to 8.
int Rng::Int(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    const std::uint32_t span = static_cast<std::uint32_t>(hi - lo) + 1u;
    return lo + static_cast<int>(NextU32() % span);
}

bool Rng::Chance(float probability) {
    return Unit() < probability;
}

float Rng::Sign() {
    return (NextU32() & 1u) ? 1.0f : -1.0f;
}

std::uint64_t HashText(std::string_view text) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

// The arguments are not interchangeable, as only b is multiplied first.
std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b) {
    std::uint64_t x = a ^ (b * 0x9E3779B97F4A7C15ull);
    return SplitMix(x);
}

float ValueNoise(float x, float y, std::uint32_t seed) {
    // Floor, not a cast, keeps cells even below zero: x = -0.25 lies in cell -1 at 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = Smooth(x - fx);
    const float ty = Smooth(y - fy);
    auto at = [&](int dx, int dy) {
        return static_cast<float>(LatticeHash(ix + dx, iy + dy, seed) >> 8) / 16777215.0f;
    };
    const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

float FractalNoise(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 1013u) * weight;
        total += weight;
        weight *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the result within 0 to 1. At
    // least one octave is needed.
    return sum / total;
}

}  // namespace bs::assets
