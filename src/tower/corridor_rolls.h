#pragma once
// The rules the corridors share: floor bands and enemy numbers, the weighted picks of the
// corridor and room tables, the walking table's weights, and the start of a battle.

#include <vector>

#include "data/scene_settings.h"

namespace bs::corridor {

// f / 10 for 2 <= f <= 199; 20 below 2 and from 200 on.
int FloorBand(int floor);
// band x 10 + a uniform 1 to 4.
int OrdinaryEnemyNumber(int floor);
// band x 10 + 5.
int RareEnemyNumber(int floor);

// r = uniform [0, 1] x total; the first entry whose weight w has r <= w, else r -= w and on;
// the first entry when rounding picks none. An empty table gives a None entry.
OutSideEvents LotteryOutSideEvents(const std::vector<OutSideEvents>& list);
InSideEvents LotteryInSideEvents(const std::vector<InSideEvents>& list);

// The walking roll's table for `floor`: the enemy entry (position 1) weighs 35 + floor / 10 and
// the nothing entry (position 0) fills the total up to 100, never below 0.
std::vector<OutSideEvents> WalkingWeights(std::vector<OutSideEvents> moveEventList, int floor);

// Hands the enemy to the battle and starts it with battle background `background` (1 first
// corridor, 2 second corridor, 3 room, 4 the top floor's corridor). Until the battle is built
// the fight counts as won at once: a room battle on a floor ending in 0 unlocks that floor's
// warp stone, and the current place opens again.
void StartBattle(int enemyNumber, bool couldTreasureBox, int background, bool roomBattle);

}  // namespace bs::corridor
