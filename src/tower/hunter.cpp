/*
 * Stages the meeting in whichever corridor the knight came from. Opening picks one of two routines
 * by isDeadman: one frees the commands after the words, the other goes on to a battle without a
 * choice. Both ways into the fight close this place and make the corridor the current place first,
 * because EncountEnemy takes its corridor from there.
 */
#include "tower/hunter.h"

#include "battle/battle_manager.h"
#include "run/game_manager.h"
#include "tower/place_manager.h"

namespace bs {

Hunter::Hunter(PlaceManager& manager, const RoomsSettings& settings)
    : RoomPlace(manager), enemyID(settings.hunterEnemyID) {
    textData = UIButtonTextData{};
    commandStringList = {StringKey::HUNTER_SELECT_1, StringKey::HUNTER_SELECT_2};
    // The cover copies the rectangle of the screen's own command cover, so the screen must be
    // built before this place is constructed.
    const auto& cover = manager.Screen().commandCover;
    dummyCommandCover =
        manager.GetScene().Canvas().Add<ui::Panel>("hunter.commandCover", cover->rect);
    dummyCommandCover->color = Color::Black().WithAlpha(0.35f);
    dummyCommandCover->raycastTarget = true;
    dummyCommandCover->SetActive(false);
}

void Hunter::OnClick(int id) {
    // The active cover also marks the dead man's visit, so a press that still arrives here is
    // dropped.
    if (dummyCommandCover->active) {
        return;
    }
    if (id == 0) {
        OnClick_00();
    } else if (id == 1) {
        OnClick_01();
    }
}

void Hunter::OpenPlace() {
    const bool deadman = Game().isDeadman;
    Manager().CommandCover(true);
    isActiveCommand = false;
    dummyCommandCover->SetActive(deadman);
    ShowArrival(StringKey::NPCNAME_HUNTER,
                {Text(deadman ? StringKey::HUNTER_TALK_2 : StringKey::HUNTER_TALK_1)},
                CorridorBackground(), npcImage);
    Game().inRoom = false;
    if (deadman) {
        Manager().StartRoutine(EncountHunter());
    } else {
        Manager().StartRoutine(WaitTextAndEnableButton());
    }
}

void Hunter::ClosePlace() {
    FadeNPC();
    dummyCommandCover->SetActive(false);
}

// Pass.
void Hunter::OnClick_00() {
    Manager().PlaceChanger(CorridorCameFrom());
}

// Fight.
void Hunter::OnClick_01() {
    BasePlace& corridor = CorridorCameFrom();
    ClosePlace();
    // Set directly instead of through PlaceChanger, so the corridor becomes current without a
    // change of place being run; ClosePlace therefore has to be called by hand above.
    Manager().currentPlace = &corridor;
    Manager().StartRoutine(Manager().ErTransitionEvents(EncountEnemy(false)));
}

Routine Hunter::EncountHunter() {
    co_await WaitQueue();
    // The knight may have been moved elsewhere while the words were shown; without this check the
    // battle would start there.
    if (Manager().currentPlace != this) {
        co_return;
    }
    BasePlace& corridor = CorridorCameFrom();
    ClosePlace();
    Manager().currentPlace = &corridor;
    Routine battle = EncountEnemy(true);
    co_await std::move(battle);
}

Routine Hunter::EncountEnemy(bool enemyFirst) {
    BasePlace& corridor = *Manager().currentPlace;
    StandInCorridor(corridor);
    if (BattleManager* battle = BattleManager::Inst()) {
        battle->hunterEnemyID = enemyID;  // the battle plays the figures' music for him
    }
    // The last argument tells the corridors apart: 1 for the first, 2 for the other.
    StartBattle(enemyID, enemyFirst, &corridor == Manager().towerRoka1 ? 1 : 2);
    co_return;
}

void Hunter::ReportState(StateBlock& block) const {
    block.Add("room", std::string("hunter ") +
                          (dummyCommandCover->active ? "attacks" : "lets pass") + " enemy " +
                          std::to_string(enemyID));
}

}  // namespace bs
