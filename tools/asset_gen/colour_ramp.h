#pragma once

#include "image.h"

namespace bs::assets {

// Five colours from shadow to highlight of one material.
struct ColourRamp {
    Rgba c[5];
};

// A ramp around a base colour (hue in degrees, saturation and value 0 to 1); shadows lean
// towards violet and highlights towards warm yellow, as hand-made pixel ramps do.
ColourRamp MakeRamp(float hue, float saturation, float value);
// Fills a five-entry array with MakeRamp's colours.
void Ramp(float hue, float saturation, float value, Rgba out[5]);

}  // namespace bs::assets
