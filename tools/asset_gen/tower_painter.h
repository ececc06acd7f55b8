#pragma once

#include "asset_sink.h"
#include "image.h"

namespace bs::assets {

// The tower seen from outside, tall enough to scroll floor by floor (Images/UI/Tower), and the
// title picture with the game's name (Images/UI/Title, Images/UI/Logo).
void WriteTowerAndTitle(AssetSink& sink);

// The game's name in pixel lettering with outline and shadow.
Image PaintLogo();

}  // namespace bs::assets
