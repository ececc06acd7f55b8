#pragma once
// A candidate loot of a battle and the draw among an enemy's candidates.

#include <optional>
#include <vector>

#include "data/entity_enemy_data.h"

namespace bs {

enum class RewardType : int { Item = 0, Equip = 1, Material = 2 };

struct BattleReward {
    RewardType rewardType = RewardType::Item;
    int itemID = 0;
    float probability = 0;  // percent weight

    bool operator==(const BattleReward&) const = default;

    // The row's candidates in order item, equipment, material, leaving out ids of 0.
    static std::vector<BattleReward> Candidates(const Entity_EnemyData::Param& row);
    // The draw with a uniform fraction u in [0, 1]: r = u x (S + max(100 - S, 0)); the first
    // candidate with r <= its rate, else r less its rate and on; none when r falls past them.
    static std::optional<BattleReward> Draw(const std::vector<BattleReward>& candidates, float u);
};

}  // namespace bs
