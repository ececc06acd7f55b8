/*
 * Plays the talk after the battle as a single question. Opening covers the commands, queues the
 * boss's lines and starts a routine that frees the commands once text and fade are done. One
 * accepted answer records its flag, makes the ending due and queues the reply, and a last routine
 * moves the knight on when the queue has been read. The flags live in GameManager, so they outlast
 * the room.
 */
#include "tower/last_boss_after.h"

#include <array>

#include "run/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"
#include "tower/warp_stone.h"

namespace bs {
namespace {

using Replies = std::array<StringKey, 3>;

// One row for each answer, in the order of the commands: the pressed id is the row index, so rows
// and commandStringList must be reordered together.
constexpr std::array<Replies, LastBossAfter::kAnswerCount> kReplies = {{
    {StringKey::LASTBOSS_SELECT_ANSER01_1, StringKey::LASTBOSS_SELECT_ANSER01_2,
     StringKey::LASTBOSS_SELECT_ANSER01_3},
    {StringKey::LASTBOSS_SELECT_ANSER02_1, StringKey::LASTBOSS_SELECT_ANSER02_2,
     StringKey::LASTBOSS_SELECT_ANSER02_3},
    {StringKey::LASTBOSS_SELECT_ANSER03_1, StringKey::LASTBOSS_SELECT_ANSER03_2,
     StringKey::LASTBOSS_SELECT_ANSER03_3},
}};

// Returns a reference into the run, so the caller's assignment sets the flag itself. Any index
// other than 0 or 1 lands on the third flag, which is why OnClick checks the range first.
bool& AnswerFlag(GameManager& game, int index) {
    switch (index) {
        case 0:
            return game.lastBossAnswer01;
        case 1:
            return game.lastBossAnswer02;
        default:
            return game.lastBossAnswer03;
    }
}

}  // namespace

LastBossAfter::LastBossAfter(PlaceManager& manager) : RoomPlace(manager) {
    textData = UIButtonTextData{};
    commandStringList = {StringKey::LASTBOSS_SELECT_03, StringKey::LASTBOSS_SELECT_04,
                         StringKey::LASTBOSS_SELECT_05};
}

void LastBossAfter::OpenPlace() {
    CountOpen();
    PlaceManager& places = Manager();
    places.CommandCover(true);
    isActiveCommand = false;
    SoundManager::Inst().StopBGM();
    SetBackgroundImage(BG::TowerRoom);
    places.Screen().ShowNpc(npcImage);
    places.Screen().SetSpeaker(Text(StringKey::NAME_LASTBOSS_01));
    npcComment = {Text(StringKey::LASTBOSS_BATTLEAFTER01), Text(StringKey::LASTBOSS_BATTLEAFTER02)};
    QueueTapByTap(npcComment);
    UpdateText();
    Game().inRoom = true;
    places.StartRoutine(WaitIsActive());
}

void LastBossAfter::ClosePlace() {
    ClearNPC(true);
}

Routine LastBossAfter::WaitIsActive() {
    // The room opens inside the fade that ends the battle; that fade's end covers the commands
    // again, so they are freed only after it.
    co_await FreeCommandsAfterTextAndFade();
}

void LastBossAfter::OnClick(int id) {
    // The range check also protects the lookup in kReplies, which has none of its own.
    if (!isActiveCommand || id < 0 || id >= kAnswerCount) {
        return;
    }
    // Cleared before the answer is taken, so one visit can't set two flags or queue two replies.
    isActiveCommand = false;
    Answer(id);
}

void LastBossAfter::Answer(int index) {
    GameManager& game = Game();
    // The flag and the due ending are set before any line is shown, so they don't depend on the
    // talk being read to its end.
    AnswerFlag(game, index) = true;
    game.showEnding = true;
    Manager().CommandCover(true);
    std::vector<std::string> lines;
    // The chosen reply comes first, then the closing lines shared by all answers: id 1 queues the
    // three ANSER02 lines, WAIT_TEXT and the two LASTBOSS_AFTER lines, six in all.
    for (StringKey key : kReplies[static_cast<std::size_t>(index)]) {
        lines.push_back(Text(key));
    }
    for (StringKey key :
         {StringKey::WAIT_TEXT, StringKey::LASTBOSS_AFTER01, StringKey::LASTBOSS_AFTER02}) {
        lines.push_back(Text(key));
    }
    QueueTapByTap(lines);
    Manager().StartRoutine(GoToWarpStone());
}

Routine LastBossAfter::GoToWarpStone() {
    // The move waits for the queue, otherwise the change of place would cut into the reply.
    co_await WaitQueue();
    Manager().PlaceChanger(*Manager().warpStone);
}

void LastBossAfter::ReportState(StateBlock& block) const {
    const GameManager* game = GameManager::Inst();
    if (game == nullptr) {
        return;
    }
    std::string answers;
    // One digit for each flag in command order: with only the second answer given, this reads
    // "010".
    for (bool flag : {game->lastBossAnswer01, game->lastBossAnswer02, game->lastBossAnswer03}) {
        answers += flag ? '1' : '0';
    }
    block.Add("room",
              "last boss fallen, answers " + answers + (game->showEnding ? ", ending due" : ""));
}

}  // namespace bs
