#pragma once

#include "asset_sink.h"

namespace bs::assets {

inline constexpr int kEffectFrames = 8;
inline constexpr int kEffectSize = 64;

// The action effect animations, Images/Effect/<n>/<frame> for n from 1 to `count` (at least 40)
// and frames 0 to 7, 64x64 pixels each; plus the treasure chest's poison fog and explosion,
// Images/Effect/Fog/<frame> and Images/Effect/Explosion/<frame>. Effect n is the action effect
// at position n of the battle's effect list.
void WriteEffects(AssetSink& sink, int count);

}  // namespace bs::assets
