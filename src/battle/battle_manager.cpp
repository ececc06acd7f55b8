#include "battle/battle_manager.h"

#include <string>

#include "run/save_data_manager.h"

namespace bs {

void BattleManager::LoadBattleStatus() {
    ++loadBattleStatusCount_;
    GenerateEnemyNumber = SaveDataManager::GetGenerateEnemyNumber();
    isEnemyTurn = false;
    SaveDataManager::LoadBattleForInit();
    isActable = true;
}

void BattleManager::ReportState(StateBlock& block) const {
    if (inCombat) {
        block.Add(StateSection::Tail, "enemy",
                  std::to_string(GenerateEnemyNumber) + " | " +
                      std::to_string(static_cast<long long>(enemy.currentHp)) + "/" +
                      std::to_string(static_cast<long long>(enemy.maxHp)));
    }
}

}  // namespace bs
