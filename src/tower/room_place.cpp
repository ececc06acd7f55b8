/*
 * Supplies the steps that rooms such as Rest build on: reaching the run and the knight, filling
 * text tokens, arriving, starting a battle and leaving. The waiting helpers poll the text queue
 * and count a missing TextManager as finished. Game and Player dereference their singletons
 * unchecked, so those must exist before a room uses them.
 */
#include "tower/room_place.h"

#include "battle/battle_manager.h"
#include "character/player_unit.h"
#include "character/status_manager.h"
#include "run/game_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"

namespace bs {

GameManager& RoomPlace::Game() {
    return *GameManager::Inst();
}

PlayerUnit& RoomPlace::Player() const {
    return *BattleManager::Inst()->player;
}

StatusManager* RoomPlace::Levels() const {
    return Manager().GetScene().Find<StatusManager>();
}

std::string RoomPlace::Replace(std::string text, std::string_view token, std::string_view value) {
    // The search resumes after the inserted value, so a value that contains the token is not
    // replaced again. The token must not be empty, since an empty one matches at every position.
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
    return text;
}

void RoomPlace::ShowArrival(StringKey speaker, const std::vector<std::string>& comments, BG bg,
                            const std::string& npcImage) {
    CountOpen();
    SetBackgroundImage(bg);
    Manager().Screen().SetSpeaker(Text(speaker));
    npcComment = comments;
    QueueAndPlay(npcComment);
    UpdateText();
    if (!npcImage.empty()) {
        Manager().Screen().ShowNpc(npcImage);
    }
}

BasePlace& RoomPlace::CorridorCameFrom() const {
    PlaceManager& places = Manager();
    // Any previous place other than the second corridor, including none, gives the first.
    return places.prevPlace == places.towerRoka2 ? *places.towerRoka2 : *places.towerRoka1;
}

BasePlace::BG RoomPlace::CorridorBackground() const {
    return Manager().prevPlace == Manager().towerRoka2 ? BG::TowerRoka2 : BG::TowerRoka1;
}

void RoomPlace::StandInCorridor(BasePlace& corridor) {
    PlaceManager& places = Manager();
    places.currentPlace = &corridor;
    places.Screen().SetSpeaker(Text(StringKey::NPCNAME_TOWER));
    corridor.UpdateText();
}

void RoomPlace::StartBattle(int enemy, bool enemyFirst, int background) {
    // Noted before the null test, so the event is recorded even when there is no battle manager to
    // start it.
    Manager().NoteEvent("battle " + std::to_string(enemy));
    BattleManager* battle = BattleManager::Inst();
    if (battle == nullptr) {
        return;
    }
    battle->GenerateEnemyNumber = enemy;
    battle->couldTreasureBox = false;
    if (enemyFirst) {
        battle->EnemyFirstInit(1);
    } else {
        battle->BattleInit();
    }
    battle->ChangeBackGround(background);
}

double RoomPlace::PlayInterval() {
    const TextManager* messages = TextManager::Inst();
    return messages != nullptr ? messages->playInterval : 0.0;
}

Routine RoomPlace::LeaveAfterTheWords() {
    Manager().CommandCover(true);
    co_await WaitQueue();
    // The interval is read only after the queue has ended, then held as a pause so the last words
    // stay readable; without a TextManager it is 0.
    co_await Wait(PlayInterval());
    OnClickExitFromRoom();
}

Routine RoomPlace::WaitQueue() {
    // Checked afresh on each poll, so a TextManager that goes away ends the wait.
    auto done = [] {
        const TextManager* messages = TextManager::Inst();
        return messages == nullptr || messages->endTextQueue;
    };
    co_await Until(done);
}

}  // namespace bs
