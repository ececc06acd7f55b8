#pragma once
// The program's icon for desktops and package managers: a spire under a red star on a night sky,
// drawn from one set of shapes as PNGs of the usual sizes and as an SVG.

#include <string>

#include "asset_sink.h"
#include "image.h"

namespace bs::assets {

// The sizes desktops look for in the hicolor theme.
inline constexpr int kAppIconSizes[] = {48, 64, 128, 256};

// The icon at `size` x `size` pixels, smoothed by supersampling.
Image PaintAppIcon(int size);
// The same shapes as a scalable picture.
std::string AppIconSvg();

// Writes "Icons/<size>/bloodspire.png" for every size and "Icons/bloodspire.svg".
void WriteAppIcons(AssetSink& sink);

}  // namespace bs::assets
