#include "tower/last_boss_before.h"

#include "run/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"

namespace bs {

LastBossBefore::LastBossBefore(PlaceManager& manager, int enemyID)
    : RoomPlace(manager), enemyID(enemyID) {
    textData = UIButtonTextData{};
    commandStringList = {StringKey::LASTBOSS_SELECT_01, StringKey::LASTBOSS_SELECT_02};
}

std::vector<StringKey> LastBossBefore::ChoiseText() const {
    std::vector<StringKey> words;
    if (!Game().isNotFirstEncount) {
        words = {StringKey::TEXT_LASTBOSS_01, StringKey::TEXT_LASTBOSS_02};
    }
    words.push_back(StringKey::TEXT_LASTBOSS_03);
    return words;
}

void LastBossBefore::OpenPlace() {
    CountOpen();
    PlaceManager& places = Manager();
    places.CommandCover(true);
    isActiveCommand = false;
    SoundManager::Inst().StopBGM();
    SetBackgroundImage(BG::TowerRoom);
    places.Screen().ShowNpc(npcImage);
    places.Screen().SetSpeaker(Text(StringKey::NAME_LASTBOSS_01));
    npcComment.clear();
    for (StringKey key : ChoiseText()) {
        npcComment.push_back(Text(key));
    }
    QueueTapByTap(npcComment);
    UpdateText();
    Game().inRoom = true;
    places.StartRoutine(WaitIsActive());
}

void LastBossBefore::ClosePlace() {
    ClearNPC(true);
}

Routine LastBossBefore::WaitIsActive() {
    // A single line (a later visit) can be typed out before the fade that opened the door has
    // ended; the fade's end covers this room's commands again, so they are freed only after it.
    co_await FreeCommandsAfterTextAndFade();
}

void LastBossBefore::OnClick(int id) {
    if (!isActiveCommand || (id != 0 && id != 1)) {
        return;
    }
    isActiveCommand = false;
    if (id == 0) {
        OnClick_00();
    } else {
        Manager().StartRoutine(Leave());
    }
}

void LastBossBefore::OnClick_00() {
    Manager().StartRoutine(Manager().ErTransitionEvents(EncountEnemy()));
}

Routine LastBossBefore::EncountEnemy() {
    ClosePlace();
    // The knight stays in this room through the battle: its end leads on to the boss's last
    // words when he falls.
    StartBattle(enemyID, false, 3);
    co_return;
}

Routine LastBossBefore::Leave() {
    Game().isNotFirstEncount = true;
    co_await LeaveAfterTheWords();
}

void LastBossBefore::ReportState(StateBlock& block) const {
    const GameManager* game = GameManager::Inst();
    const bool heard = game != nullptr && game->isNotFirstEncount;
    block.Add("room", "last boss " + std::to_string(enemyID) +
                          (heard ? " introduction heard" : " first meeting"));
}

}  // namespace bs
