/*
 * Runs the corridor that holds the floor's door. A command queues its message and starts a
 * coroutine, so the roll or the opening happens under the transition and not inside the click. The
 * room is drawn when the place opens and kept together with its floor, so the door's sign and the
 * room entered come from the same draw. Walking on and going down share MoveEvent, which either
 * starts a battle or changes the place. The door has its own chain: sign, question, transition,
 * then the room or the battle.
 */
#include "tower/tower_roka1.h"

#include "battle/battle_manager.h"
#include "character/knights_status.h"
#include "character/player_unit.h"
#include "run/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "shell/transition_panel.h"
#include "tower/base_camp.h"
#include "tower/corridor_look.h"
#include "tower/corridor_rolls.h"
#include "tower/place_manager.h"
#include "tower/tower_roka2.h"
#include "tower/warp_stone.h"

namespace bs {
namespace {

GameManager& Game() {
    return *GameManager::Inst();
}

// Both waits tolerate a missing singleton: without a panel the first lasts 0, and without a text
// manager the second is over at its first check.
Routine WaitPanelAndText() {
    const TransitionPanel* panel = TransitionPanel::Inst();
    co_await Wait(panel != nullptr ? panel->wait : 0.0);
    // The manager is looked up inside the lambda and not captured, so each check sees the instance
    // that exists at that moment.
    auto done = [] {
        const TextManager* messages = TextManager::Inst();
        return messages == nullptr || messages->endTextQueue;
    };
    co_await Until(done);
}

// The order's record of the highest floor reached.
template <class Order>
void TowerProgressUpdate(Order& order) {
    order.TowerProgressUpdate();
}

}  // namespace

TowerRoka1::TowerRoka1(PlaceManager& manager, const SceneSettings& settings)
    : BasePlace(manager),
      inSideEventList(settings.inSideEventList),
      n5EventList(settings.n5EventList),
      outSideEventList(settings.roka1OutSideEventList),
      moveEventList(settings.roka1MoveEventList) {
    textData = UIButtonTextData{};
    // The labels stand in the order of the ids in OnClick. The second one, the door, is also the
    // yes button of the question in ErDoor.
    commandStringList = {StringKey::TOWER_SELECT_A1, StringKey::TOWER_SELECT_A2,
                         StringKey::TOWER_SELECT_A3, StringKey::TOWER_SELECT_A4};
    fadeTime = settings.fadeTime;
}

void TowerRoka1::OnClick(int id) {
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
        case 3:
            OnClick_03();
            break;
        default:
            break;
    }
}

void TowerRoka1::OpenPlace() {
    npcComment = {Text(CorridorLine(false, Game().currentFloor))};
    OpenPlaceDetail(Clip::AudioClipBgmDungeon, StringKey::NPCNAME_TOWER, npcComment, BG::TowerRoka1,
                    "", false);
    // TowerRoka2::ErGoUp already records the floor on a climb; this call covers openings of the
    // corridor that were reached in another way.
    if (KnightsStatus* order = KnightsStatus::Inst()) {
        TowerProgressUpdate(*order);
    }
    inSideEvents = ChooseRoom();
    roomFloor_ = Game().currentFloor;
}

// A stored room is reused only on its own floor: drawn on 13, it still serves on 13, but after a
// descent to 12 without an opening the numbers differ and a new one is drawn. On a multiple of ten
// ChooseRoom uses no chance, so asking it again each time only picks up a change of the warp flag.
const InSideEvents& TowerRoka1::RoomBehindTheDoor() {
    const int floor = Game().currentFloor;
    if (roomFloor_ != floor || floor % 10 == 0) {
        inSideEvents = ChooseRoom();
        roomFloor_ = floor;
    }
    return inSideEvents;
}

// Floors ending in 5 draw from their own list and other floors between the tens from the common
// one: 15 % 10 is 5, 17 % 10 is 7. A multiple of ten skips the draw altogether.
InSideEvents TowerRoka1::ChooseRoom() const {
    const int floor = Game().currentFloor;
    if (floor % 10 != 0) {
        return corridor::LotteryInSideEvents(floor % 10 == 5 ? n5EventList : inSideEventList);
    }
    const WarpStone* warp = Manager().warpStone;
    if (warp != nullptr && warp->CheckWarpFlag()) {
        return {InSideEventName::WarpStone, 0};
    }
    // The first entry of the list serves every multiple of ten whose warp flag does not answer, so
    // the order of that settings list matters. An empty list gives a default value instead of
    // reading past its end.
    return inSideEventList.empty() ? InSideEvents{} : inSideEventList.front();
}

StringKey TowerRoka1::DoorSign(InSideEventName room) {
    switch (room) {
        case InSideEventName::Enemy:
        case InSideEventName::Merchant:
        case InSideEventName::Rest:
        case InSideEventName::Cyclops:
            return StringKey::HALL_DETECT_SIGN_Y;
        // Both statues, the warp stone and the treasure entry end here, and so will a new kind of
        // room unless it is added above.
        default:
            return StringKey::HALL_DETECT_SIGN_N;
    }
}

// Walk on.
void TowerRoka1::OnClick_00() {
    SoundManager::Inst().PlaySE(Clip::AudioClipFootStep);
    QueueAndPlay({Text(StringKey::HALL_WALK)});
    const int floor = Game().currentFloor;
    const WarpStone* warp = Manager().warpStone;
    const int index = floor / 10;
    // Holds the knight back on a multiple of ten below the top until its flag is 1: floor 30 gives
    // index 3, so warpFlagList[3] decides. An index beyond the list counts as not set, and that
    // test must come first to keep the subscript in range. Without a warp stone there is no check
    // and he walks on.
    if (floor % 10 == 0 && floor != Game().maxTowerFloor && warp != nullptr &&
        (index >= static_cast<int>(warp->warpFlagList.size()) ||
         warp->warpFlagList[static_cast<std::size_t>(index)] != 1)) {
        Manager().PlaceChanger(*Manager().observer);
        return;
    }
    // Switched before the routine starts, because the battle case of MoveEvent opens no place: it
    // only refreshes the second corridor's commands and relies on this assignment.
    Manager().currentPlace = Manager().towerRoka2;
    Manager().StartRoutine(Manager().ErTransitionEvents(ErWalk()));
}

Routine TowerRoka1::ErWalk() {
    co_await WaitPanelAndText();
    MoveEvent();
}

void TowerRoka1::MoveEvent() {
    const int floor = Game().currentFloor;
    // The settings list is weighted for the floor before the draw. ErGoDown lowers the floor
    // before it calls this method, so both the weights and the enemy belong to the floor arrived
    // at.
    moveEvents = corridor::LotteryOutSideEvents(corridor::WalkingWeights(moveEventList, floor));
    Manager().NoteEvent(std::string("walk ") + std::string(OutSideEventNameText(moveEvents.Event)));
    switch (moveEvents.Event) {
        case OutSideEventName::Enemy:
            // The knight stays in the second corridor after the battle: its commands are shown.
            Manager().towerRoka2->UpdateText();
            // The third argument is the background number: 2 for a battle in the second corridor,
            // 1 for one in the first.
            corridor::StartBattle(corridor::OrdinaryEnemyNumber(floor), false, 2, false);
            break;
        case OutSideEventName::BloodShadow:
            Manager().PlaceChangeNoTransition(*Manager().bloodShadow);
            break;
        case OutSideEventName::Hunter:
            Manager().PlaceChangeNoTransition(*Manager().hunter);
            break;
        case OutSideEventName::None:
        case OutSideEventName::EnemyRare:
            // A rare entry has no walking rule; the knight arrives as for nothing rather than
            // standing in one corridor while the screen shows the other.
            Manager().PlaceChangeNoTransition(*Manager().towerRoka2);
            break;
    }
}

// Open the door.
void TowerRoka1::OnClick_01() {
    // RoomBehindTheDoor may redraw, and it leaves its result in inSideEvents, which InSideEvent
    // reads after a yes. Asking it before the question opens keeps the sign true to the room.
    QueueAndPlay({Text(DoorSign(RoomBehindTheDoor().Event))});
    Manager().StartRoutine(ErDoor());
}

Routine TowerRoka1::ErDoor() {
    TwoChoise& select = Manager().twoChoise;
    select.OpenChoiseCommand();
    select.ChangeYesText(Text(StringKey::TOWER_SELECT_A2));
    select.ChangeNoText(Text(StringKey::SELECT_QUIT));
    // The corridor's own commands wait while the question is open, so that no second door
    // routine or a walk can start under it.
    Manager().CommandCover(true);
    TwoChoise* choice = &select;
    // The question can also end by becoming inactive without an answer. Then result means nothing,
    // and the routine leaves before reading it.
    auto answered = [choice] { return choice->selected || !choice->isActive; };
    co_await Until(answered);
    if (!select.selected) {
        co_return;
    }
    // Result 0 is the yes button. The question is not closed on this path; InSideEvent does that
    // when it opens a room or finds the empty one. A no closes it here and shows the corridor's
    // line again.
    if (select.result == 0) {
        QueueAndPlay({Text(StringKey::HALL_DOOROPEN)});
        Manager().StartRoutine(Manager().ErTransitionEvents(ErEnterRoom()));
    } else {
        QueueAndPlay(npcComment);
        select.CloseChoiseCommand();
    }
}

Routine TowerRoka1::ErEnterRoom() {
    co_await WaitPanelAndText();
    // Raised before the room opens, so that whatever InSideEvent starts already finds the knight
    // in a room. Treasure::LeaveTreasure later chooses the way out by this flag.
    Game().inRoom = true;
    InSideEvent();
}

void TowerRoka1::InSideEvent() {
    SoundManager::Inst().PlaySE(Clip::AudioClipDoorOpen);
    PlaceManager& places = Manager();
    Manager().NoteEvent(std::string("door ") +
                        std::string(InSideEventNameText(inSideEvents.Event)));
    BasePlace* room = nullptr;
    switch (inSideEvents.Event) {
        case InSideEventName::Enemy:
            // On the top floor the enemy entry leads to the place before the last boss. Elsewhere
            // the floor number itself is the enemy number, unlike corridor battles, which ask
            // OrdinaryEnemyNumber.
            if (Game().currentFloor == Game().maxTowerFloor) {
                places.PlaceChangeNoTransition(*places.lastBossBefore);
            } else {
                corridor::StartBattle(Game().currentFloor, true, 3, true);
            }
            return;
        case InSideEventName::Merchant:
            room = places.merchant;
            break;
        case InSideEventName::Rest:
            room = places.priest;
            break;
        case InSideEventName::EvilStatue:
            room = places.evilStatue;
            break;
        case InSideEventName::GoddessStatue:
            room = places.goddessStatue;
            break;
        case InSideEventName::WarpStone:
            room = places.warpStone;
            break;
        case InSideEventName::Cyclops:
            room = places.cyclops;
            break;
        case InSideEventName::Treasure:
            // Nothing stands behind this door: the knight is back in the corridor, not in a room
            // (the room flag made his next corridor battle a room's, with no flight and a chest
            // that led to the warp stone), and the question closes.
            Game().inRoom = false;
            places.twoChoise.CloseChoiseCommand();
            places.CommandCover(false);
            QueueAndPlay({Text(StringKey::HALL_ROOM_EMPTY)});
            return;
    }
    if (room != nullptr) {
        places.PlaceChangeNoTransition(*room);
        places.twoChoise.CloseChoiseCommand();
    }
}

// Search.
void TowerRoka1::OnClick_02() {
    QueueAndPlay({Text(StringKey::HALL_SEARCH)});
    Manager().StartRoutine(Manager().ErTransitionEvents(ErSearch()));
}

Routine TowerRoka1::ErSearch() {
    // Read before the wait, so the enemy is chosen for the floor on which the search was ordered.
    const int floor = Game().currentFloor;
    co_await WaitPanelAndText();
    outSideEvents = corridor::LotteryOutSideEvents(outSideEventList);
    Manager().NoteEvent(std::string("search ") +
                        std::string(OutSideEventNameText(outSideEvents.Event)));
    switch (outSideEvents.Event) {
        case OutSideEventName::Enemy:
            corridor::StartBattle(corridor::OrdinaryEnemyNumber(floor), false, 1, false);
            break;
        case OutSideEventName::EnemyRare:
            corridor::StartBattle(corridor::RareEnemyNumber(floor), false, 1, false);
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

// Go down.
void TowerRoka1::OnClick_03() {
    QueueAndPlay({Text(StringKey::HALL_GO_DOWN)});
    Manager().currentPlace = Manager().towerRoka2;
    Manager().StartRoutine(Manager().ErTransitionEvents(ErGoDown()));
}

Routine TowerRoka1::ErGoDown() {
    SoundManager::Inst().PlaySE(Clip::AudioClipFootStep);
    GameManager& game = Game();
    // Below floor 2 lies the camp, not another corridor, so this step sets floor 1 and changes the
    // place without a roll. From 12 the routine goes on below instead: the floor becomes 11 and
    // MoveEvent decides what the knight meets.
    if (game.currentFloor == 2) {
        co_await WaitPanelAndText();
        game.currentFloor = 1;
        Manager().outsideView().SetPosition();
        Manager().PlaceChangeNoTransition(*Manager().baseCamp);
        // With the ending due the camp hands over to the old knight at once; his lines stand.
        if (Manager().currentPlace == Manager().baseCamp) {
            QueueAndPlay({Text(StringKey::CAMP_HEALTEXT), Text(StringKey::EVENT_INN_RECOVERY02)});
        }
        // Stands outside the check on the current place, so the knight is healed and freed of
        // debuffs even when the camp has handed over. Asking for maxHp covers whatever amount is
        // missing.
        if (BattleManager* battle = BattleManager::Inst(); battle != nullptr && battle->player) {
            battle->player->RecoveryHealth(battle->player->maxHp);
            battle->player->RemovalAllDebuff();
        }
        co_return;
    }
    game.currentFloor -= 1;
    SetBackgroundImage(BG::TowerRoka2);
    Manager().outsideView().SetPosition();
    MoveEvent();
}

}  // namespace bs
