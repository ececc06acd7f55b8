/*
 * Supplies the operations that places share: opening, labelling commands, queueing messages and
 * leaving a room. An opening covers the commands and clears isActiveCommand, sets up sound,
 * picture and text, and then leaves a routine running that gives the commands back once things
 * have settled. The text, game and language managers may be absent; each use here checks for that
 * and carries on.
 */
#include "tower/base_place.h"

#include "run/game_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/exploration_screen.h"
#include "tower/place_manager.h"
#include "tower/tower_roka1.h"

namespace bs {

std::string BasePlace::Text(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    std::string text = language != nullptr ? language->GetString(key) : std::string();
    // A text missing from the table shows its key, so that its command stays usable.
    return text.empty() ? std::string(StringKeyName(key)) : text;
}

void BasePlace::QueueAndPlay(const std::vector<std::string>& texts) {
    if (TextManager* messages = TextManager::Inst()) {
        for (const std::string& text : texts) {
            messages->AddMessage(text);
        }
        messages->PlayMessage();
    }
}

void BasePlace::OpenPlaceDetail(std::optional<Clip> clipBGM, StringKey stringKeyPlace,
                                const std::vector<StringKey>& listMessageKey, BG bg,
                                const std::string& npcImage, bool inRoom) {
    std::vector<std::string> texts;
    for (StringKey key : listMessageKey) {
        texts.push_back(Text(key));
    }
    // The keys become texts here, so both overloads share one opening sequence.
    OpenPlaceDetail(clipBGM, stringKeyPlace, texts, bg, npcImage, inRoom);
}

void BasePlace::OpenPlaceDetail(std::optional<Clip> clipBGM, StringKey stringKeyPlace,
                                const std::vector<std::string>& listMessage, BG bg,
                                const std::string& npcImage, bool inRoom) {
    CountOpen();
    // The cover and the flag go together: both are set before anything is shown and undone
    // together by WaitTextAndEnableButton, so a press during the opening finds the commands off.
    Manager().CommandCover(true);
    isActiveCommand = false;
    if (clipBGM) {
        SoundManager::Inst().PlayBGM(*clipBGM);
    } else {
        SoundManager::Inst().StopBGM();
    }
    SetBackgroundImage(bg);
    Manager().Screen().SetSpeaker(Text(stringKeyPlace));
    QueueAndPlay(listMessage);
    UpdateText();
    if (!npcImage.empty()) {
        Manager().Screen().ShowNpc(npcImage);
    }
    if (GameManager* game = GameManager::Inst()) {
        game->inRoom = inRoom;
    }
    // Started last, after the messages are queued; started earlier, it could find the queue still
    // finished from before and free the commands too soon.
    Manager().StartRoutine(WaitTextAndEnableButton());
}

// Does not check that this place is still the current one when the wait ends;
// FreeCommandsAfterTextAndFade does. The place has to outlive the wait, since its flag is written
// afterwards.
Routine BasePlace::WaitTextAndEnableButton() {
    PlaceManager* places = &Manager();
    auto settled = [places] {
        const TextManager* messages = TextManager::Inst();
        const GameManager* game = GameManager::Inst();
        // All three conditions must hold in the same poll, so a queue that ends during a fade does
        // not free the commands before the fade does.
        return (messages == nullptr || messages->endTextQueue) && !places->IsInTransition() &&
               (game == nullptr || game->isActable);
    };
    co_await Until(settled);
    places->CommandCover(false);
    isActiveCommand = true;
}

Routine BasePlace::FreeCommandsAfterTextAndFade(bool (*stillWanted)(const BasePlace&)) {
    PlaceManager* places = &Manager();
    auto settled = [places] {
        const TextManager* messages = TextManager::Inst();
        return (messages == nullptr || messages->endTextQueue) && !places->IsInTransition();
    };
    co_await Until(settled);
    // Things may have changed during the wait: freeing the commands for a place no longer current
    // would uncover those of its successor. The command lock, isActable, is not part of this wait.
    if (places->currentPlace != this || (stillWanted != nullptr && !stillWanted(*this))) {
        co_return;
    }
    places->CommandCover(false);
    isActiveCommand = true;
}

void BasePlace::QueueTapByTap(const std::vector<std::string>& lines) {
    if (TextManager* messages = TextManager::Inst()) {
        for (const std::string& line : lines) {
            messages->AddMessage(line);
        }
        messages->PlayMessageWaitTapVer(false);
    }
}

// Without textData the button keeps its label. With textData and no keys, the fixed label is used.
// With keys, they win and ids past their end become blank: two keys label buttons 0 and 1 and
// empty 2 to 4. The id must be 0 to 4, as the array access does not check it.
std::optional<std::string> BasePlace::CommandLabel(int id) const {
    if (!textData) {
        return std::nullopt;
    }
    if (commandStringList.empty()) {
        return (*textData)[static_cast<std::size_t>(id)];
    }
    if (static_cast<int>(commandStringList.size()) > id) {
        return Text(commandStringList[static_cast<std::size_t>(id)]);
    }
    return std::string();
}

void BasePlace::UpdateText() {
    for (int id = 0; id < kCommandCount; ++id) {
        if (std::optional<std::string> label = CommandLabel(id)) {
            Manager().Screen().SetCommandLabel(id, *label);
        }
    }
}

void BasePlace::SetBackgroundImage(int index) {
    Manager().Screen().SetBackground(index);
}

void BasePlace::SetBackgroundImageFromBattleBG(int battleBackground) {
    // The battle numbers are not BG values, so they are mapped by hand: 4 gives TowerRoka, which
    // happens to be index 4, but 1 gives TowerRoka1, which is index 0. 3 falls to the default.
    switch (battleBackground) {
        case 1:
            SetBackgroundImage(BG::TowerRoka1);
            break;
        case 2:
            SetBackgroundImage(BG::TowerRoka2);
            break;
        case 4:
            SetBackgroundImage(BG::TowerRoka);
            break;
        default:
            SetBackgroundImage(BG::TowerRoom);
            break;
    }
}

void BasePlace::ClearNPC(bool npcImage) {
    if (npcImage) {
        Manager().Screen().HideNpc();
    }
    Manager().Screen().SetSpeaker("");
}

void BasePlace::FadeNPC() {
    Manager().Screen().FadeNpc(fadeTime);
}

void BasePlace::OnClickExitFromRoom() {
    // Cleared before the move starts, so a place that tests the flag in OnClick ignores a second
    // press.
    isActiveCommand = false;
    SoundManager::Inst().PlaySE(Clip::AudioClipDoorOpen);
    QueueAndPlay({Text(StringKey::ROOM_LEAVE)});
    Manager().PlaceChanger(*Manager().towerRoka1);
}

}  // namespace bs
