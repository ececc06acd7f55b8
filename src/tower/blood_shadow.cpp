/*
 * Runs an encounter with a figure that asks for blood scaled by the knights' level. Giving costs
 * blood and ends in thanks or in one more request for half; attacking or refusing leads to a
 * battle. The three outcomes return to the corridor the knight came from. For a battle, the click
 * handler makes that corridor current itself, and EncountEnemy then closes this place and starts
 * the fight. isAgain, reset at each opening, marks the second request.
 */
#include "tower/blood_shadow.h"

#include "character/knights_status.h"
#include "character/player_unit.h"
#include "platform/log.h"
#include "platform/random.h"
#include "run/game_manager.h"
#include "run/util.h"
#include "tower/place_manager.h"

namespace bs {

BloodShadow::BloodShadow(PlaceManager& manager, const RoomsSettings& settings)
    : RoomPlace(manager), requestBlood(settings.requestBlood) {
    textData = UIButtonTextData{};
    commandStringList = {StringKey::DEADMAN_SELECT_1, StringKey::DEADMAN_SELECT_2,
                         StringKey::DEADMAN_SELECT_3};
}

int BloodShadow::RequestedBlood() const {
    const KnightsStatus* order = KnightsStatus::Inst();
    const int level = order != nullptr ? order->currentKnightsLevel : 1;
    // The product is cut to a whole number: a requestBlood of 12.5 at level 3 gives 37.5, so 37 is
    // asked. Without a KnightsStatus the level counts as 1.
    return static_cast<int>(requestBlood * static_cast<float>(level));
}

int BloodShadow::CalcBlood() const {
    const int blood = RequestedBlood();
    log::Info("BloodShadow: " + std::to_string(blood));
    return blood;
}

int BloodShadow::ChoiseShadow() {
    return Random::Shared().Range(enemyShadowIdMin, enemyShadowIdMax + 1);
}

void BloodShadow::OnClick(int id) {
    switch (id) {
        case 0:
            OnClick_00();
            break;
        case 1:
            OnClick_01();
            break;
        case 2:
            OnClick_02();
            break;
        default:
            break;
    }
}

void BloodShadow::OpenPlace() {
    Manager().CommandCover(true);
    isActiveCommand = false;
    isAgain = false;
    ShowArrival(StringKey::NPCNAME_SHADOWMAN,
                {Replace(Text(StringKey::DEADMAN_FIRST), "{Blood}", std::to_string(CalcBlood()))},
                CorridorBackground(), npcImage);
    Game().inRoom = false;
    Manager().StartRoutine(WaitTextAndEnableButton());
}

void BloodShadow::ClosePlace() {
    FadeNPC();
}

// Give blood.
void BloodShadow::OnClick_00() {
    int blood = CalcBlood();
    if (isAgain) {
        // Integer halving, the same as in the DEADMAN_AGAIN text and in ReportState, so the price
        // charged matches the one shown: 37 becomes 18.
        blood /= 2;
    }
    GameManager& game = Game();
    // Paying the very last blood is allowed: 30 against a request of 30 leaves 0. With less, only
    // a message plays and the request stands, so another command can still be chosen.
    if (game.currentBlood < static_cast<float>(blood)) {
        QueueAndPlay({Text(StringKey::NGTEXT_BLOOD)});
        return;
    }
    game.currentBlood -= static_cast<float>(blood);
    game.SetBloodText();
    // A second payment ends the encounter without a roll, so there are at most two payments. The
    // first ends it unless the kAgainChance roll succeeds.
    if (isAgain || !Util::Probability(kAgainChance)) {
        Player().moral.PlusMoral(1);
        QueueAndPlay(
            {Text(StringKey::DEADMAN_THANKS), Replace(Text(StringKey::MORAL_UP), "{0}", "1")});
        Manager().StartRoutine(WaitPlayText());
        return;
    }
    isAgain = true;
    QueueAndPlay(
        {Replace(Text(StringKey::DEADMAN_AGAIN), "{Blood}", std::to_string(CalcBlood() / 2))});
}

// Attack.
void BloodShadow::OnClick_01() {
    Manager().CommandCover(true);
    Player().moral.ReduceMoral(1);
    // Looked up and made current before the transition starts, since EncountEnemy reads the
    // corridor back from currentPlace. Setting the field directly bypasses PlaceChanger, which is
    // why EncountEnemy calls ClosePlace itself.
    BasePlace& corridor = CorridorCameFrom();
    Manager().currentPlace = &corridor;
    Manager().StartRoutine(Manager().ErTransitionEvents(EncountEnemy(false)));
}

// Refuse.
void BloodShadow::OnClick_02() {
    Manager().CommandCover(true);
    // The menu is locked here because the angry line plays out before the battle transition
    // begins.
    Game().isMenuButtonNotActable = true;
    BasePlace& corridor = CorridorCameFrom();
    Manager().currentPlace = &corridor;
    Manager().StartRoutine(ShowEncountEnemyText());
}

Routine BloodShadow::ShowEncountEnemyText() {
    QueueAndPlay({Text(StringKey::DEADMAN_ANGRY)});
    co_await WaitQueue();
    co_await Wait(PlayInterval());
    // The battle transition starts only after the queue and the pause, so the line can be read.
    // The true gives the enemy the first move, unlike the attack command.
    Manager().StartRoutine(Manager().ErTransitionEvents(EncountEnemy(true)));
}

Routine BloodShadow::EncountEnemy(bool enemyFirst) {
    ClosePlace();
    BasePlace& corridor = *Manager().currentPlace;
    StandInCorridor(corridor);
    StartBattle(ChoiseShadow(), enemyFirst, &corridor == Manager().towerRoka1 ? 1 : 2);
    co_return;
}

Routine BloodShadow::WaitPlayText() {
    // Covers the commands while the thanks play, so the player cannot pay again before the move
    // back to the corridor.
    Manager().CommandCover(true);
    co_await WaitQueue();
    co_await Wait(PlayInterval());
    Manager().PlaceChanger(CorridorCameFrom());
}

void BloodShadow::ReportState(StateBlock& block) const {
    // Uses RequestedBlood, not CalcBlood, so that a state report does not write a log line.
    const int full = RequestedBlood();
    block.Add("room", isAgain ? "blood shadow asks again " + std::to_string(full / 2)
                              : "blood shadow asks " + std::to_string(full));
}

}  // namespace bs
