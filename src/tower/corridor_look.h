#pragma once
// The tower's corridors change as the knight climbs: each band of ten floors has its own pair of
// corridor pictures and its own words on arrival; every forty floors the stone itself changes.

#include <string>

#include "shell/string_key.h"

namespace bs {

inline constexpr int kCorridorBands = 20;

// floor / 10, kept within the bands drawn (floor 200 and beyond take the last).
int CorridorBand(int floor);

// The picture of background `index` (BasePlace::BG) on `floor`: the two corridors
// (TowerRoka1, TowerRoka2) by band as "Images/BG/TowerRoka1_<band>", every other background by
// its plain name.
std::string CorridorPicture(int index, int floor);

// The words of the first (or the second) corridor on `floor`, one pair a band: blood-stained
// stone (HALL_NORMAL_*) below floor 40, then moss, frost, furnace and runes, forty floors each.
StringKey CorridorLine(bool second, int floor);

}  // namespace bs
