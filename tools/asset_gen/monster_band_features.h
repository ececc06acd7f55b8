#pragma once

#include "creature_canvas.h"
#include "rng.h"

namespace bs::assets {

// Each band of ten floors gives its creatures a family look of their own, drawn over whatever
// body plan they have: the rats and bats of the lowest floors are plain, higher up horns, back
// spines, tentacles, crystals, floating orbs, tails and the like mark each band's brood, so that
// one plan looks different from band to band and a band's creatures look akin.
inline constexpr int kMonsterBands = 20;

// The band an enemy belongs to: id / 10 for the tower's ids 1 to 199 (a floor guardian with its
// floor's band), id - 900 for the guardians 901 to 919; none (-1) for any other id.
int MonsterBand(int id);

// Draws the band's features on the left half of a creature, whose top (in grid units) is
// `top`; nothing for band 0 or none.
void DrawBandFeatures(int band, CreatureCanvas& canvas, Rng& rng, float top);

}  // namespace bs::assets
