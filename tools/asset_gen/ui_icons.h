#pragma once

#include "asset_sink.h"

namespace bs::assets {

// The icons of the interface:
//   Images/UI/Command/<n> for every action kind n from 1 to `maxActionType` (at least 16), and
//   Command/Guard, Command/Escape, Command/TurnEnd;
//   Images/UI/Attr/<code> for the attribute codes 0 to 6;
//   Images/UI/Status/Poison, Bleed, Paralysis, Petro, Curse;
//   Images/UI/Buff/AtkUp, DefUp, MagUp, AtkDown, DefDown, Avoid, Chalice;
//   Images/UI/Moral/<n> for every morale value from 0 to `maxMorale`.
void WriteInterfaceIcons(AssetSink& sink, int maxActionType, int maxMorale);

}  // namespace bs::assets
