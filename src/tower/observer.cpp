/*
 * Offers a fight whose enemy number is worked out from the current floor. Turning back is an
 * ordinary faded move to towerRoka1. Fighting skips that path: the place closes itself, makes
 * towerRoka2 current and starts the battle as the inner routine of a transition.
 */
#include "tower/observer.h"

#include "battle/battle_manager.h"
#include "platform/log.h"
#include "run/game_manager.h"
#include "tower/place_manager.h"

namespace bs {

Observer::Observer(PlaceManager& manager) : RoomPlace(manager) {
    textData = UIButtonTextData{};
    commandStringList = {StringKey::GUARDIAN_SELECT_1, StringKey::GUARDIAN_SELECT_2};
}

int Observer::GetEnemyID() const {
    // Integer division drops the last digit, so floors 30 and 35 both give 903.
    const int id = EnemyIDFor(Game().currentFloor);
    log::Info("Observer: " + std::to_string(id));
    return id;
}

void Observer::OnClick(int id) {
    if (id == 0) {
        OnClick_00();
    } else if (id == 1) {
        OnClick_01();
    }
}

void Observer::OpenPlace() {
    ShowArrival(StringKey::GUARDIAN_TEXT, {Text(StringKey::GUARDIAN_TALK_1)}, BG::TowerRoka2,
                npcImage);
    Game().inRoom = false;
    isActiveCommand = true;
}

void Observer::ClosePlace() {
    FadeNPC();
}

// Fight.
void Observer::OnClick_00() {
    // PlaceChanger is not used here, so nothing else would close this place. The corridor becomes
    // current before the transition starts, and ErTransitionEvents reads currentPlace at its end
    // to decide whether the commands stay covered.
    ClosePlace();
    Manager().currentPlace = Manager().towerRoka2;
    Manager().StartRoutine(Manager().ErTransitionEvents(EncountEnemy(false)));
}

// Turn back.
void Observer::OnClick_01() {
    Manager().PlaceChanger(*Manager().towerRoka1);
}

Routine Observer::EncountEnemy(bool) {
    StandInCorridor(*Manager().towerRoka2);
    SetBackgroundImage(BG::TowerRoka2);
    const int enemy = GetEnemyID();
    if (BattleManager* battle = BattleManager::Inst()) {
        battle->observerEnemyID = enemy;  // the battle plays the figures' music for it
    }
    StartBattle(enemy, false, 2);
    co_return;
}

void Observer::ReportState(StateBlock& block) const {
    // Calls EnemyIDFor directly, because GetEnemyID would write a log line for each report.
    block.Add("room", "observer enemy " + std::to_string(EnemyIDFor(Game().currentFloor)));
}

}  // namespace bs
