#pragma once

#include <vector>

namespace bs::assets {

// Light levels 0 (shadow) to 4 (highlight) for a grid of surface ids (0 = empty). Each surface is
// treated as a rounded dome lit from the upper left, with a little ordered dithering between
// levels, the way our pixel pictures are shaded by hand. `dither` scales that dithering;
// `bias[id]`, when given, lightens (positive) or darkens a whole surface.
std::vector<int> ShadeSurfaces(const std::vector<int>& surface, int width, int height, float dither,
                               const std::vector<float>& bias = {});

}  // namespace bs::assets
