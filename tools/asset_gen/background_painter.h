#pragma once

#include "asset_sink.h"
#include "image.h"

namespace bs::assets {

// The places' backgrounds (720x1280, portrait), drawn at a quarter size and enlarged four times:
// Images/BG/TowerRoka1, TowerRoka2 (and per band), TowerRoom, BaseCamp, TowerRoka, the smith's
// Forge, and the six rooms of the floor bosses by attribute: LightRoom, DarkRoom, FireRoom,
// WaterRoom, EarthRoom, WindRoom.
void WriteBackgrounds(AssetSink& sink);

}  // namespace bs::assets
