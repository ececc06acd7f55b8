/*
 * Runs the hall from its greeting to the knight's departure. ChoiseText picks the greeting from
 * flags kept here, in GameManager and in KnightsStatus, and uses up the one it acted on. The
 * commands stay covered until the greeting has been read and the fade is over; then either the
 * tutorial takes its step or the commands are freed. Departure may pass through one more spoken
 * line, and the routine that waits for it checks that the knight is still here.
 */
#include "tower/knight.h"

#include "battle/battle_manager.h"
#include "battle/battle_tutorial_manager.h"
#include "character/knights_status.h"
#include "character/menu_manager.h"
#include "character/player_unit.h"
#include "character/wear_best.h"
#include "collection/monster_collection.h"
#include "run/game_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

BattleTutorialManager* Tutorial() {
    return BattleTutorialManager::Inst();
}

// Falls back to the key's name when there is no language manager or the text comes back empty, so
// the message is never blank.
std::string Replaced(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    std::string text = language != nullptr ? language->GetStringAndReplace(key) : std::string();
    return text.empty() ? std::string(StringKeyName(key)) : text;
}

// A knight who starts out or comes back from a tutorial wears nothing; his kit is carried.
bool LeavesBare() {
    const BattleManager* battle = BattleManager::Inst();
    const GameManager* game = GameManager::Inst();
    return battle != nullptr && battle->player != nullptr && game != nullptr &&
           CanWearMore(battle->player->equipSlot, *game);
}

}  // namespace

Knight::Knight(PlaceManager& manager) : BasePlace(manager) {
    textData = UIButtonTextData{};
    commandStringList = {StringKey::KNIGHT_SELECT_1, StringKey::KNIGHT_SELECT_2,
                         StringKey::KNIGHT_SELECT_3, StringKey::KNIGHT_SELECT_4,
                         StringKey::KNIGHT_SELECT_5};
}

std::vector<std::string> Knight::ChoiseText() {
    GameManager* game = GameManager::Inst();
    KnightsStatus* order = KnightsStatus::Inst();
    std::vector<std::string> lines;
    // The order of the tests decides which flag is spent. Coming back from the warehouse wins and
    // leaves the others for a later opening. With isNewGame and isNewCharacter both set, the
    // restart line comes first and clears only isNewCharacter, so the next ordinary opening gives
    // the nine starting lines.
    if (isOpenWarehouse) {
        isOpenWarehouse = false;
        lines.push_back(Text(StringKey::KNIGHT_SELECT));
    } else if (game != nullptr && game->isNewGame && !game->isNewCharacter) {
        for (StringKey key :
             {StringKey::KNIGHT_START_01, StringKey::KNIGHT_START_02, StringKey::KNIGHT_START_03,
              StringKey::KNIGHT_START_04, StringKey::KNIGHT_START_05, StringKey::KNIGHT_START_06,
              StringKey::KNIGHT_START_07, StringKey::KNIGHT_START_08, StringKey::KNIGHT_START_09}) {
            lines.push_back(Text(key));
        }
        game->isNewGame = false;
    } else if (game != nullptr && game->isNewCharacter) {
        lines.push_back(Replaced(StringKey::KNIGHT_RESTART));
        game->isNewCharacter = false;
    } else if (order != nullptr && order->isDeparture) {
        lines.push_back(Text(StringKey::KNIGHT_FIRST));
        order->isDeparture = false;
    } else {
        lines.push_back(Text(StringKey::KNIGHT_SELECT));
    }
    return lines;
}

void Knight::OpenPlace() {
    CountOpen();
    PlaceManager& places = Manager();
    places.CommandCover(true);
    isActiveCommand = false;
    SoundManager::Inst().PlayBGM(Clip::AudioClipBgmFirstFloor);
    // Called once an opening, since it clears flags: a second call could return a different
    // greeting.
    npcComment = ChoiseText();
    SetBackgroundImage(BG::TowerRoom);
    places.Screen().ShowNpc(npcImage);
    places.Screen().SetSpeaker(Text(StringKey::NPCNAME_KNIGHT));
    if (TextManager* messages = TextManager::Inst()) {
        for (const std::string& line : npcComment) {
            messages->AddMessage(line);
        }
        messages->PlayMessageWaitTapVer(false);
    }
    UpdateText();
    if (GameManager* game = GameManager::Inst()) {
        game->inRoom = false;
    }
    places.StartRoutine(WaitIsActive());
}

bool Knight::CheckEvent() const {
    const BattleTutorialManager* tutorial = Tutorial();
    return tutorial != nullptr && tutorial->IsInTutorial();
}

Routine Knight::WaitIsActive() {
    PlaceManager* places = &Manager();
    // Captures the manager by pointer, because the condition is tested again and again while the
    // routine is suspended.
    auto read = [places] {
        const TextManager* messages = TextManager::Inst();
        return (messages == nullptr || messages->endTextQueue) && !places->IsInTransition();
    };
    co_await Until(read);
    // The wait can outlast the visit; a knight who has gone elsewhere must not trigger the
    // tutorial or free the commands from here.
    if (places->currentPlace != this) {
        co_return;
    }
    // Checked only after the greeting, so the tutorial doesn't talk over it. On this branch the
    // routine ends without freeing the commands itself.
    if (CheckEvent()) {
        Tutorial()->RunEvent();
        co_return;
    }
    co_await WaitTextAndEnableButton();
}

void Knight::ClosePlace() {
    ClearNPC(true);
}

void Knight::OnClick(int id) {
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
        case 4:
            OnClick_04();
            break;
        default:
            break;
    }
}

void Knight::OnClick_00() {
    // Remembered for the next opening, where ChoiseText turns it into the short greeting and
    // clears it.
    isOpenWarehouse = true;
    if (Manager().storageMan != nullptr) {
        Manager().PlaceChangeNoTransition(*Manager().storageMan);
    }
}

void Knight::OnClick_01() {
    if (KnightsStatus* order = KnightsStatus::Inst()) {
        order->KnightsProgressReport();
    }
}

void Knight::OnClick_02() {
    if (MonsterCollection* book = MonsterCollection::Inst()) {
        book->OpenMonsterCollection();
    }
}

void Knight::OnClick_03() {
    if (KnightsStatus* order = KnightsStatus::Inst()) {
        order->Retire();
    }
}

void Knight::OnClick_04() {
    // Set on the press itself, before it is known whether the departure has to wait for the words.
    isReturnAdventure = true;
    SoundManager::Inst().PlaySE(Clip::AudioClipFootStep);
    // A knight who could still put his kit on hears so on his way out; he leaves once the words
    // have been shown, so the departure itself stays one press.
    if (LeavesBare()) {
        // The cover keeps the other commands from being pressed while the line is shown and the
        // routine waits to leave.
        Manager().CommandCover(true);
        QueueAndPlay({Text(StringKey::KNIGHT_NOTHING_WORN)});
        Manager().StartRoutine(LeaveAfterWords());
        return;
    }
    Leave();
}

Routine Knight::LeaveAfterWords() {
    // A menu opened meanwhile (to put the kit on) holds him until it is closed.
    co_await Until([] {
        const TextManager* messages = TextManager::Inst();
        const MenuManager* menu = MenuManager::Inst();
        return (messages == nullptr || messages->endTextQueue) &&
               (menu == nullptr || !menu->IsOpen());
    });
    // Guards against a change of place during the wait, which would otherwise be overridden by a
    // second one to the base camp.
    if (Manager().currentPlace == this) {
        Leave();
    }
}

void Knight::Leave() {
    if (Manager().baseCamp != nullptr) {
        Manager().PlaceChanger(*Manager().baseCamp);
    }
}

}  // namespace bs
