/*
 * Runs the corridor with the stairs, the counterpart of the first one. Climbing and walking back
 * both end in MoveEvent, whose quiet result is the first corridor, one floor higher or on the same
 * floor. A click that leaves the corridor makes the first one current before its routine starts,
 * and the routine changes the floor, if at all, before the roll. Searching rolls on a separate
 * list and leaves the knight here when nothing is found.
 */
#include "tower/tower_roka2.h"

#include "character/knights_status.h"
#include "run/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "shell/transition_panel.h"
#include "store/review_manager.h"
#include "tower/corridor_look.h"
#include "tower/corridor_rolls.h"
#include "tower/place_manager.h"
#include "tower/tower_roka1.h"

namespace bs {
namespace {

GameManager& Game() {
    return *GameManager::Inst();
}

// The search and the walk back await this before they roll, so the event cannot cut into the
// message queued by the click. The climb rolls without it.
Routine WaitPanelAndText() {
    const TransitionPanel* panel = TransitionPanel::Inst();
    co_await Wait(panel != nullptr ? panel->wait : 0.0);
    auto done = [] {
        const TextManager* messages = TextManager::Inst();
        return messages == nullptr || messages->endTextQueue;
    };
    co_await Until(done);
}

}  // namespace

TowerRoka2::TowerRoka2(PlaceManager& manager, const SceneSettings& settings)
    : BasePlace(manager),
      outSideEventList(settings.roka2OutSideEventList),
      moveEventList(settings.roka2MoveEventList) {
    textData = UIButtonTextData{};
    // One label for each id that OnClick handles, in the same order.
    commandStringList = {StringKey::TOWER_SELECT_B1, StringKey::TOWER_SELECT_B2,
                         StringKey::TOWER_SELECT_B3};
    fadeTime = settings.fadeTime;
}

void TowerRoka2::OnClick(int id) {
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

void TowerRoka2::OpenPlace() {
    // The top floor has its own line and its own picture. Unlike the first corridor's opening,
    // this one neither draws a room nor records the floor.
    const bool top = Game().IsInMaxFloor();
    npcComment = {Text(top ? StringKey::HALL_TOP : CorridorLine(true, Game().currentFloor))};
    OpenPlaceDetail(Clip::AudioClipBgmDungeon, StringKey::NPCNAME_TOWER, npcComment,
                    top ? BG::TowerRoka : BG::TowerRoka2, "", false);
}

void TowerRoka2::MoveEvent() {
    const int floor = Game().currentFloor;
    // After a climb the floor read above is already the new one, so weights and enemy fit the
    // floor the knight has reached.
    moveEvents = corridor::LotteryOutSideEvents(corridor::WalkingWeights(moveEventList, floor));
    Manager().NoteEvent(std::string("walk ") + std::string(OutSideEventNameText(moveEvents.Event)));
    switch (moveEvents.Event) {
        case OutSideEventName::Enemy:
            // A battle opens no place that would set the picture, so it is set here. After a climb
            // ErGoUp has already chosen the same one; after a walk back nothing has.
            SetBackgroundImage(BG::TowerRoka1);
            // The knight stays in the first corridor after the battle: its commands are shown.
            Manager().towerRoka1->UpdateText();
            corridor::StartBattle(corridor::OrdinaryEnemyNumber(floor), false, 1, false);
            break;
        case OutSideEventName::BloodShadow:
            Manager().PlaceChangeNoTransition(*Manager().bloodShadow);
            break;
        case OutSideEventName::Hunter:
            Manager().PlaceChangeNoTransition(*Manager().hunter);
            break;
        case OutSideEventName::None:
        // A rare draw counts as no event while walking; only the search has a battle for it.
        case OutSideEventName::EnemyRare:
            Manager().PlaceChangeNoTransition(*Manager().towerRoka1);
            break;
    }
}

// Go up.
void TowerRoka2::OnClick_00() {
    // Leaves before currentPlace is touched, so on the top floor the knight stays in this corridor
    // and only reads the message.
    if (Game().IsInMaxFloor()) {
        QueueAndPlay({Text(StringKey::HALL_TOP)});
        return;
    }
    QueueAndPlay({Text(StringKey::HALL_GO_UP)});
    Manager().currentPlace = Manager().towerRoka1;
    Manager().StartRoutine(Manager().ErTransitionEvents(ErGoUp()));
}

Routine TowerRoka2::ErGoUp() {
    SoundManager::Inst().PlaySE(Clip::AudioClipFootStep);
    // Raised before the record, the view and the roll, since each of them is to work with the new
    // floor.
    Game().currentFloor += 1;
    // The knight stands on the new floor now, whatever the walk meets before its corridor opens:
    // a battle or the hunter there must not leave the floor out of the order's record.
    if (KnightsStatus* order = KnightsStatus::Inst()) {
        order->TowerProgressUpdate();
    }
    SetBackgroundImage(BG::TowerRoka1);
    Manager().outsideView().SetPosition();
    MoveEvent();
    // Tested on the raised floor: the climb from 29 to 30 does not pass, the one from 30 to 31
    // does, and so does each climb above it. No count of earlier calls is kept here.
    if (Game().currentFloor > 30) {
        ReviewManager::ShowReview();
    }
    co_return;
}

// Search.
void TowerRoka2::OnClick_01() {
    QueueAndPlay({Text(StringKey::HALL_SEARCH)});
    Manager().StartRoutine(Manager().ErTransitionEvents(ErSearch()));
}

Routine TowerRoka2::ErSearch() {
    const int floor = Game().currentFloor;
    co_await WaitPanelAndText();
    outSideEvents = corridor::LotteryOutSideEvents(outSideEventList);
    Manager().NoteEvent(std::string("search ") +
                        std::string(OutSideEventNameText(outSideEvents.Event)));
    // The battle background follows the picture chosen in OpenPlace: 4 for the top floor's own
    // look, 2 for the common second corridor.
    const int background = Game().IsInMaxFloor() ? 4 : 2;
    switch (outSideEvents.Event) {
        case OutSideEventName::Enemy:
            corridor::StartBattle(corridor::OrdinaryEnemyNumber(floor), false, background, false);
            break;
        case OutSideEventName::EnemyRare:
            corridor::StartBattle(corridor::RareEnemyNumber(floor), false, background, false);
            break;
        case OutSideEventName::BloodShadow:
            Manager().PlaceChangeNoTransition(*Manager().bloodShadow);
            break;
        case OutSideEventName::Hunter:
            Manager().PlaceChangeNoTransition(*Manager().hunter);
            break;
        case OutSideEventName::None:
            break;
    }
}

// Walk back.
void TowerRoka2::OnClick_02() {
    SoundManager::Inst().PlaySE(Clip::AudioClipFootStep);
    QueueAndPlay({Text(StringKey::HALL_BACK)});
    // MoveEvent leaves the current place alone when it starts a battle, so the first corridor must
    // be current before the routine runs.
    Manager().currentPlace = Manager().towerRoka1;
    Manager().StartRoutine(Manager().ErTransitionEvents(ErWalkBack()));
}

Routine TowerRoka2::ErWalkBack() {
    co_await WaitPanelAndText();
    MoveEvent();
}

}  // namespace bs
