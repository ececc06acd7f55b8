#include "character/item_battle_link.h"

#include "battle/battle_manager.h"
#include "character/equip_action.h"
#include "character/player_unit.h"
#include "platform/log.h"

namespace bs::battle_link {

bool InCombat() {
    const BattleManager* battle = BattleManager::Inst();
    return battle != nullptr && battle->inCombat;
}

void BattleCommandInit() {
    // The battle commands read the knight's equipAction when they are set up.
}

void DisableCommand() {}

void CheckCommand() {}

void SetGaugeCount() {}

void ItemCover(bool) {}

void EquipCover(bool) {}

void UseSkillAt(int position) {
    log::Info("UseSkillAt: action " + std::to_string(position) + " waits for the battle");
}

bool CanEscape() {
    const BattleManager* battle = BattleManager::Inst();
    return battle != nullptr && battle->inCombat && !battle->isEscape;
}

void Escape() {
    if (BattleManager* battle = BattleManager::Inst()) {
        battle->isActable = false;
    }
}

void QueueLootMessage() {}

}  // namespace bs::battle_link
