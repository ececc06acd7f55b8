#pragma once
// The bounds every state block must keep, whatever the player did: currencies, health, floor,
// morale and the enemy's health. A value is checked only when the block shows it.

#include <string>
#include <vector>

#include "data/scene_settings.h"
#include "soak/observed_state.h"

namespace bs::soak {

struct StateBounds {
    long long maxBlood = 9999999;
    long long maxGems = 9999;
    long long minFloor = 1;
    long long maxFloor = 200;
    long long minMorale = 0;
    long long maxMorale = 12;
};

// The bounds with the floor and morale caps of the game's scene settings (content/settings.json).
StateBounds BoundsFromSettings(const SceneSettings& settings);

// One line per value out of its bounds or not in its form ("hp: 130/120 is above its maximum").
std::vector<std::string> CheckBounds(const ObservedState& state, const StateBounds& bounds);

}  // namespace bs::soak
