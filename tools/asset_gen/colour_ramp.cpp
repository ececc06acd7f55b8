/*
 * Builds the five shades of a material from one base colour, moving brightness, saturation and hue
 * together from step to step.
 */
#include "colour_ramp.h"

#include <algorithm>
#include <cmath>

namespace bs::assets {
namespace {

Rgba LerpHue(float from, float to, float t, float sat, float val) {
    // Takes the shorter way round the colour circle: from 350 to 55, fmod(245, 360) - 180 gives
    // 65, not -295.
    const float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return Hsv(from + d * t, sat, val);
}

}  // namespace

ColourRamp MakeRamp(float hue, float saturation, float value) {
    ColourRamp ramp;
    Ramp(hue, saturation, value, ramp.c);
    return ramp;
}

void Ramp(float hue, float sat, float val, Rgba out[5]) {
    for (int i = 0; i < 5; ++i) {
        const float t = i / 4.0f;
        const float v = val * (0.3f + 0.7f * t) + (i == 4 ? 0.06f : 0.0f);
        const float s =
            std::clamp(sat * (1.05f - 0.35f * t * t) + (i == 0 ? 0.08f : 0.0f), 0.0f, 1.0f);
        out[i] = t < 0.5f ? LerpHue(hue, 255.0f, 0.18f * (1.0f - t), s, v)
                          : LerpHue(hue, 55.0f, 0.12f * t, s, v);
    }
}

}  // namespace bs::assets
