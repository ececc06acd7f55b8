#pragma once

#include "asset_sink.h"

namespace bs::assets {

// The blacksmith's own backdrop, Images/BG/Forge (720x1280, drawn at a quarter size): a warm
// workshop with a hearth of glowing coals under its hood, tools hung on a rack and an anvil on
// its stump.
void WriteForge(AssetSink& sink);

}  // namespace bs::assets
