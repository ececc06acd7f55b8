#pragma once
// The battle-wide state: the knight and the enemy, turn flags, guard and boosts, and the pending
// loot. The battle's course comes later; what is here is everything a battle saves.

#include "battle/action_gauge.h"
#include "battle/enemy_ai.h"
#include "battle/enemy_unit.h"
#include "data/entity_action_data.h"
#include "platform/state_report.h"
#include "run/singleton.h"

namespace bs {

class PlayerUnit;

class BattleManager : public Singleton<BattleManager>, public StateReporter {
  public:
    enum class RewardType : int { Item = 0, Equip = 1, Material = 2 };

    // Start-up with a battle saved in progress: the saved enemy and state over a fresh battle.
    void LoadBattleStatus();
    // How often LoadBattleStatus ran (start-up checks read it).
    int loadBattleStatusCount() const { return loadBattleStatusCount_; }

    void ReportState(StateBlock& block) const override;

    PlayerUnit* player = nullptr;
    EnemyUnit enemy;
    EnemyAI enemyAI;
    ActionGauge actionGauge;

    int GenerateEnemyNumber = 0;
    bool inCombat = false;
    bool isEnemyTurn = false;
    bool useItemIsActed = false;
    bool changeEquipIsActed = false;
    bool isActable = true;
    bool isActed = false;
    bool isEscape = false;
    float guard = 0;
    bool successEscape = false;
    float tempAttackDamage = 0;
    float tempMagicDamage = 0;
    float tempEvasion = 0;
    float parryProbability = 0;
    const Entity_ActionData::Param* parryActionData = nullptr;
    int escapeCost = 0;
    int guardCost = 0;
    bool battleRewardExists = false;
    RewardType battleRewardType = RewardType::Item;
    int battleRewardID = -1;
    bool couldTreasureBox = false;
    bool isTreasureBox = false;
    bool onetimeUseItem = false;
    bool onetimeChangeEquip = false;
    int backgroundNumberIndex = 0;

  private:
    int loadBattleStatusCount_ = 0;
};

}  // namespace bs
