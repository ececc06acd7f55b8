/*
 * Carries requests from menus and item effects to the battle singletons. Each call looks its
 * target up again and keeps no pointer, so the functions hold no state and can be called from any
 * scene.
 */
#include "character/item_battle_link.h"

#include <string>

#include "battle/battle_command_manager.h"
#include "battle/battle_manager.h"
#include "battle/battle_system.h"
#include "character/player_unit.h"
#include "data/data_manager.h"
#include "platform/log.h"

namespace bs::battle_link {

bool InCombat() {
    const BattleManager* battle = BattleManager::Inst();
    return battle != nullptr && battle->inCombat;
}

void BattleCommandInit() {
    if (BattleCommandManager* commands = BattleCommandManager::Inst()) {
        commands->BattleCommandInit();
    } else if (BattleManager* battle = BattleManager::Inst(); battle && battle->player) {
        // No command panel in this scene: the actions are still kept up to date.
        battle->player->equipAction.Init();
    }
}

void DisableCommand() {
    if (BattleSystem* system = BattleSystem::Inst()) {
        system->DisableCommand();
    }
}

void CheckCommand() {
    if (BattleSystem* system = BattleSystem::Inst()) {
        system->CheckCommand();
    }
}

void SetGaugeCount() {
    BattleManager* battle = BattleManager::Inst();
    // The battle manager can exist without a knight, so both are checked before the status is
    // read.
    if (battle == nullptr || battle->player == nullptr) {
        return;
    }
    const Status& status = battle->player->status;
    battle->actionGauge.SetCount(status.EVA, status.CheckWeight());
}

void ItemCover(bool cover) {
    if (BattleManager* battle = BattleManager::Inst()) {
        battle->ItemCover(cover);
    }
}

void EquipCover(bool cover) {
    if (BattleManager* battle = BattleManager::Inst()) {
        battle->EquipCover(cover);
    }
}

// Gathers everything first and tests it in one place, so a missing manager and an unknown position
// both end in the same warning, with nothing started.
void UseSkillAt(int position) {
    BattleManager* battle = BattleManager::Inst();
    BattleSystem* system = BattleSystem::Inst();
    const DataManager* data = DataManager::Inst();
    const Entity_ActionData::Param* row =
        data != nullptr ? data->GetActionDataAt(position) : nullptr;
    if (battle == nullptr || system == nullptr || row == nullptr) {
        log::Warning("UseSkillAt: no action at position " + std::to_string(position));
        return;
    }
    battle->StartRoutine(system->UseSkill(row));
}

// Also false outside a battle, so a caller that wants to know whether an escape is forbidden must
// test InCombat first, as the item check does.
bool CanEscape() {
    const BattleManager* battle = BattleManager::Inst();
    return battle != nullptr && battle->inCombat && battle->IsEnableEscape();
}

void Escape() {
    if (BattleManager* battle = BattleManager::Inst()) {
        battle->isActable = false;  // the knight may no longer act
        battle->Escape();
    }
}

}  // namespace bs::battle_link
