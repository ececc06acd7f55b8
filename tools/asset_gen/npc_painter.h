#pragma once

#include "asset_sink.h"

namespace bs::assets {

// The character pictures the places show beside their talk, 96x96 each, in Images/NPC/:
// Knight (the knights' hall), WarehouseKeeper, Innkeeper, GoddessStatue, EvilStatue,
// BloodShadow, Merchant, Peddler, Hunter, Observer, Cyclops, Blacksmith, WarpStone, LastBoss,
// EndingKnight.
void WriteCharacters(AssetSink& sink);

}  // namespace bs::assets
