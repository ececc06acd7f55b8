#pragma once

#include "asset_sink.h"
#include "image.h"

namespace bs::assets {

// The tower seen from outside, tall enough to scroll floor by floor (Images/UI/Tower), and the
// title picture with the game's name (Images/UI/Title, Images/UI/Logo).
void WriteTowerAndTitle(AssetSink& sink);

// Night sky from `top` to `bottom` colour, dithered in bands, with stars.
void NightSky(Image& image, Rgba top, Rgba bottom, std::uint32_t seed, float starChance);
// A ridge of hills along the picture, filled down to its foot.
void Mountains(Image& image, int baseY, int height, Rgba colour, std::uint32_t seed);

// The game's name in pixel lettering with outline and shadow.
Image PaintLogo();

}  // namespace bs::assets
