#include "monster_band_builds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "monster_band_features.h"

namespace bs::assets {
namespace {

constexpr float kCentre = 24.0f;
constexpr float kFeet = 46.0f;  // the row the builds keep in place
constexpr float kTau = 6.2831853f;

// How a band's build departs from the plain plan. Widths are factors of the distance from the
// centre line, at the feet (`hip`) and at the top (`shoulder`), blended by height.
struct Build {
    float height = 1.0f;     // vertical stretch about the feet
    float hip = 1.0f;        // width at the feet
    float shoulder = 1.0f;   // width at the top
    float ripple = 0.0f;     // bulges of the outline, as a share of the width
    float ripples = 0.0f;    // how many bulges from the feet to the top
    float serration = 0.0f;  // teeth along the outline, in grid units
    int segments = 0;        // gaps cutting the body into plates
    float steps = 0.0f;      // crystalline steps of the outline, in grid units
    float hunch = 0.0f;      // shoulders raised (> 0) or dropped, in grid units at the edge
};

constexpr std::array<Build, kMonsterBands> kBuilds = {{
    {},                                                // 0: the plain plans
    {0.86f, 1.18f, 1.22f},                             // 1: squat brutes
    {1.04f, 0.7f, 0.78f, 0, 0, 0, 0, 0, 2.0f},         // 2: gaunt stalkers
    {1.0f, 0.8f, 1.35f, 0, 0, 0, 0, 0, 3.0f},          // 3: hulking shoulders
    {0.92f, 1.32f, 0.82f},                             // 4: bloated, moss-heavy
    {0.95f, 1.05f, 1.0f, 0.26f, 3.0f},                 // 5: lumpy fungal growths
    {1.0f, 0.92f, 0.92f, 0, 0, 0, 5},                  // 6: segmented crawlers
    {1.0f, 1.0f, 1.05f, 0, 0, 3.0f},                   // 7: thorned edges
    {1.0f, 1.0f, 1.05f, 0, 0, 0, 0, 3.0f},             // 8: frozen crystal steps
    {1.05f, 0.82f, 0.72f, 0, 0, 0, 0, 0, -3.0f},       // 9: drooping frost wraiths
    {0.88f, 1.2f, 1.25f, 0, 0, 0, 4},                  // 10: plated frost giants
    {1.0f, 1.2f, 1.25f, -0.42f, 1.0f},                 // 11: hourglass waists
    {1.0f, 0.85f, 1.3f, 0, 0, 2.6f, 0, 0, 2.0f},       // 12: flaring, spiked shoulders
    {0.9f, 1.15f, 1.1f, 0.3f, 4.0f},                   // 13: molten blobs
    {1.04f, 0.8f, 0.85f, 0, 0, 0, 0, 2.5f},            // 14: obsidian shards
    {0.95f, 1.28f, 0.86f, 0, 0, 0, 3},                 // 15: banded, bottom-heavy
    {1.04f, 0.75f, 0.9f, 0.22f, 5.0f, 0, 0, 0, 3.0f},  // 16: rippling rune-wraiths
    {1.0f, 1.15f, 1.2f, -0.4f, 1.0f, 2.4f},            // 17: spined hourglasses
    {0.9f, 1.2f, 1.3f, 0, 0, 0, 0, 2.5f, 2.0f},        // 18: broad crystal hulks
    {1.04f, 0.85f, 1.25f, 0, 0, 2.2f, 4, 0, 2.5f},     // 19: the summit's horrors
}};

float Fraction(float v) {
    return v - std::floor(v);
}

}  // namespace

void ReshapeForBand(int band, CreatureCanvas& canvas) {
    if (band <= 0 || band >= kMonsterBands) {
        return;
    }
    const Build& b = kBuilds[static_cast<std::size_t>(band)];
    canvas.Remap([&b](GridPoint p) {
        // However wide or tall a build makes the body, the picture's rim stays clear.
        if (p.x < 1.0f || p.x > 47.0f || p.y < 1.0f) {
            return GridPoint{-100.0f, -100.0f};
        }
        const float u = std::fabs(kCentre - p.x);  // distance from the centre line
        const float side = p.x < kCentre ? -1.0f : 1.0f;
        const float rise = std::clamp((kFeet - p.y) / 40.0f, 0.0f, 1.0f);
        float width = b.hip + (b.shoulder - b.hip) * rise;
        if (b.ripples > 0) {
            width *= 1.0f + b.ripple * std::sin(rise * b.ripples * kTau);
        }
        float reach = u / std::max(width, 0.2f);
        if (b.serration > 0) {
            // A sawtooth: the outline is pushed out at each tooth's tip.
            reach -= b.serration * (1.0f - Fraction(rise * 10.0f)) * std::min(1.0f, u / 6.0f);
        }
        if (b.steps > 0) {
            reach = std::floor(reach / b.steps + 0.5f) * b.steps;
        }
        GridPoint from;
        from.x = kCentre + side * std::max(reach, 0.0f);
        from.y = kFeet - (kFeet - p.y) / b.height + b.hunch * std::min(1.0f, u / 16.0f);
        if (b.segments > 0 && u > 1.5f) {
            // A one-unit gap between plates, the spine left whole.
            const float plate = Fraction(rise * static_cast<float>(b.segments));
            if (rise > 0.12f && rise < 0.9f && plate < 0.06f) {
                from.x = -100.0f;
            }
        }
        return from;
    });
}

}  // namespace bs::assets
