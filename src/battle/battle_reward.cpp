/*
 * Turns an enemy row's item, equipment and material columns into a list of weighted candidates,
 * from which one roll then picks at most one reward.
 */
#include "battle/battle_reward.h"

#include <algorithm>

namespace bs {

std::vector<BattleReward> BattleReward::Candidates(const Entity_EnemyData::Param& row) {
    std::vector<BattleReward> list;
    if (row.ItemId != 0) {
        list.push_back({RewardType::Item, row.ItemId, row.ItemDropRate});
    }
    if (row.EquipId != 0) {
        list.push_back({RewardType::Equip, row.EquipId, row.EquipDropRate});
    }
    if (row.MaterialId != 0) {
        list.push_back({RewardType::Material, row.MaterialId, row.MaterialDropRate});
    }
    return list;
}

std::optional<BattleReward> BattleReward::Draw(const std::vector<BattleReward>& candidates,
                                               float u) {
    if (candidates.empty()) {
        return std::nullopt;
    }
    float sum = 0;
    for (const BattleReward& reward : candidates) {
        sum += reward.probability;
    }
    // Rates that add up to less than 100 leave the rest as the chance of no reward. Rates 30 and
    // 20 give a total of 100: u = 0.4 makes r 40, then 10 after the first, so the second is
    // chosen; u = 0.7 ends with nothing.
    const float total = sum + std::max(100.0f - sum, 0.0f);
    float r = total * u;
    for (const BattleReward& reward : candidates) {
        // A rate of 0 is never chosen, even by a roll of exactly 0.
        if (reward.probability > 0 && r <= reward.probability) {
            return reward;
        }
        r -= reward.probability;
    }
    return std::nullopt;
}

}  // namespace bs
