/*
 * Runs a room visit as a chain of routines around one press. Opening covers the commands, and a
 * routine waits out the words and the fade before it reads the morale: at 0 or below it leads into
 * a battle, otherwise it uncovers the commands and sets isActiveCommand. The first valid press
 * clears that flag again, so a visit gives one prayer or one exit. A prayer changes the knight at
 * once, and only the leaving waits for the words.
 */
#include "tower/goddess_statue.h"

#include <cmath>

#include "battle/battle_manager.h"
#include "character/player_unit.h"
#include "platform/log.h"
#include "run/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"

namespace bs {

// The bands are tested from the top down, so each test needs only its lower bound: 11 fails the
// first, passes the second and gives FullHeal. Zero and negative morale fall through to None.
GoddessStatue::Blessing GoddessStatue::BlessingFor(int moral) {
    if (moral >= 12) {
        return Blessing::FullHealAndCure;
    }
    if (moral >= 8) {
        return Blessing::FullHeal;
    }
    if (moral >= 4) {
        return Blessing::HalfHeal;
    }
    return Blessing::None;
}

GoddessStatue::GoddessStatue(PlaceManager& manager, const RoomsSettings& settings)
    : RoomPlace(manager), enemyID(settings.goddessEnemyID) {
    textData = UIButtonTextData{};
    commandStringList = {StringKey::EVENT_GODSTATUE_SELECT, StringKey::SELECT_LEAVE};
}

void GoddessStatue::OnClick(int id) {
    if (!isActiveCommand || (id != 0 && id != 1)) {
        return;
    }
    // Cleared before the dispatch, so a second press during the prayer's words can't heal again.
    isActiveCommand = false;
    if (id == 0) {
        OnClick_00();
    } else {
        OnClick_01();
    }
}

void GoddessStatue::OpenPlace() {
    Manager().CommandCover(true);
    isActiveCommand = false;
    SoundManager::Inst().StopBGM();
    ShowArrival(StringKey::NPCNAME_GODSTATUE, {Text(StringKey::ROOM_GODSTATUE)}, BG::TowerRoom,
                npcImage);
    Game().inRoom = true;
    Manager().StartRoutine(WaitIsActive());
}

void GoddessStatue::ClosePlace() {
    ClearNPC(true);
}

Routine GoddessStatue::WaitIsActive() {
    PlaceManager* places = &Manager();
    // Both must hold: the words can end while the fade is still running, and the commands must not
    // be freed before it is over.
    auto settled = [places] {
        const TextManager* messages = TextManager::Inst();
        return (messages == nullptr || messages->endTextQueue) && !places->IsInTransition();
    };
    co_await Until(settled);
    co_await Wait(PlayInterval());
    if (Player().moral.currentMoral <= 0) {
        QueueAndPlay({Text(StringKey::EVENT_GODSTATUE_BATTLE)});
    }
    co_await WaitQueue();
    co_await Wait(PlayInterval());
    if (places->currentPlace != this) {
        co_return;  // the knight was moved on meanwhile (a new knight, a death)
    }
    // Morale is read afresh after the waits. The battle branch leaves isActiveCommand false, so no
    // prayer can slip in before the fight.
    if (Player().moral.currentMoral <= 0) {
        places->StartRoutine(places->ErTransitionEvents(EncountEnemy()));
    } else {
        places->CommandCover(false);
        isActiveCommand = true;
    }
}

Routine GoddessStatue::EncountEnemy() {
    // The room is closed and the knight put in the first corridor before the battle starts.
    Manager().CommandCover(false);
    ClosePlace();
    StandInCorridor(*Manager().towerRoka1);
    StartBattle(enemyID, true, 3);
    co_return;
}

void GoddessStatue::OnClick_00() {
    PlayerUnit& knight = Player();
    const int moral = knight.moral.currentMoral;
    const Blessing blessing = BlessingFor(moral);
    std::vector<std::string> texts = {Text(StringKey::EVENT_GODSTATUE_BLESS_1)};
    switch (blessing) {
        case Blessing::FullHealAndCure:
            knight.currentHp = knight.maxHp;
            knight.UpdateView();
            knight.RemovalAllDebuff();
            texts.push_back(Text(StringKey::EVENT_GODSTATUE_BLESS_A));
            log::Info("prayer: morale 12 or more");
            break;
        case Blessing::FullHeal:
            knight.currentHp = knight.maxHp;
            knight.UpdateView();
            texts.push_back(Text(StringKey::EVENT_GODSTATUE_BLESS_B));
            log::Info("prayer: morale 8-11");
            break;
        case Blessing::HalfHeal:
            // Half of the maximum, rounded up and capped: with maxHp 25, a knight at 10 gains 13
            // and stands at 23, while one at 20 would reach 33 and is held at 25.
            knight.currentHp =
                std::min(knight.maxHp, knight.currentHp + std::ceil(knight.maxHp * 0.5f));
            knight.UpdateView();
            texts.push_back(Text(StringKey::EVENT_GODSTATUE_BLESS_C));
            break;
        case Blessing::None:
            // Replaces the blessing's opening line instead of adding to it. The visit is spent all
            // the same, since the leaving routine below starts for every band.
            texts = {Text(StringKey::NOT_EFFECT)};
            log::Info("prayer: morale 3 or less");
            break;
    }
    if (blessing != Blessing::None) {
        SoundManager::Inst().PlaySE(Clip::AudioClipGoddess);
    }
    QueueAndPlay(texts);
    Manager().StartRoutine(WaitPlayText());
}

void GoddessStatue::OnClick_01() {
    OnClickExitFromRoom();
}

Routine GoddessStatue::WaitPlayText() {
    co_await LeaveAfterTheWords();
}

void GoddessStatue::ReportState(StateBlock& block) const {
    const auto* battle = BattleManager::Inst();
    const int moral =
        battle != nullptr && battle->player != nullptr ? battle->player->moral.currentMoral : 0;
    // Indexed by the value of Blessing, so the order must follow the enum. Without a player the
    // morale counts as 0 and "nothing" is reported.
    static constexpr const char* kNames[] = {"full heal and cure", "full heal", "half heal",
                                             "nothing"};
    block.Add("room",
              std::string("goddess statue prayer ") + kNames[static_cast<int>(BlessingFor(moral))]);
}

}  // namespace bs
