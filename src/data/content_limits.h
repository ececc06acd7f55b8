#pragma once
// Figures that the master tables must fit but that live outside them: scene settings of other
// parts of the game and fixed bounds of the rules. The content checker holds the tables to these,
// so whoever changes a setting below changes it here, in one place.

#include <cstdint>

namespace bs::content_limits {

// Length of the battle's action effect list (`EffectAnimation.actionEffectList`), which an
// action's `ActAnim1`/`ActAnim2` index from 1. The battle effects code owns the list; keep this
// equal to its length.
inline constexpr std::int32_t kActionEffectCount = 40;

// Level rows the game reads by position: at least the highest knights order level reached in
// play and the statistics' cap (`StatusManager.maxStatus`), whichever is larger.
inline constexpr std::int32_t kRequiredLevelRows = 99;

// Enemies with ids up to this are the monster book's entries (and stand at row n for id n).
inline constexpr std::int32_t kMonsterBookMaxId = 200;

// The highest floor a tower can have: the last boss stands on floor 200 and the warp stone's 21
// destinations end there (`maxTowerFloor` above it would name floors nothing was made for).
inline constexpr std::int32_t kMaxTowerFloor = 200;

}  // namespace bs::content_limits
