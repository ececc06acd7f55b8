#include "tower/ending_knight.h"

#include "run/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

// What the old knight says after his greeting, in order.
constexpr StringKey kTale[] = {StringKey::KNIGHT_ENDING_02, StringKey::KNIGHT_ENDING_03,
                               StringKey::KNIGHT_ENDING_04, StringKey::KNIGHT_ENDING_05,
                               StringKey::KNIGHT_ENDING_06, StringKey::KNIGHT_ENDING_07};

// The silence between the old knight's last words and the roll.
constexpr double kPauseBeforeRoll = 3.0;

}  // namespace

EndingKnight::EndingKnight(PlaceManager& manager, const SceneSettings& settings)
    : RoomPlace(manager), endRoll(manager, settings) {
    textData = UIButtonTextData{};
    commandStringList = {StringKey::ENDING_SELECT_01};
}

void EndingKnight::OpenPlace() {
    CountOpen();
    // The first floor's music becomes the last one chosen, but nothing is heard.
    SoundManager::Inst().PlayBGM(Clip::AudioClipBgmFirstFloor);
    SoundManager::Inst().StopBGM();
    PlaceManager& places = Manager();
    places.CommandCover(true);
    isActiveCommand = false;
    SetBackgroundImage(BG::BaseCamp);
    places.Screen().ShowNpc(npcImage);
    places.Screen().SetSpeaker(Text(StringKey::NPCNAME_KNIGHT));
    npcComment = {Text(StringKey::KNIGHT_ENDING_01)};
    QueueTapByTap(npcComment);
    UpdateText();
    Game().inRoom = false;
    places.StartRoutine(WaitIsActive());
}

void EndingKnight::ClosePlace() {
    ClearNPC(true);
}

Routine EndingKnight::WaitIsActive() {
    // The camp hands over inside the warp's fade, whose end covers these commands again; they
    // are freed only after it.
    co_await FreeCommandsAfterTextAndFade([](const BasePlace& place) {
        return !static_cast<const EndingKnight&>(place).endRoll.IsStarted();
    });
}

void EndingKnight::OnClick(int id) {
    if (!isActiveCommand || id != 0) {
        return;
    }
    isActiveCommand = false;
    OnClick_00();
}

void EndingKnight::OnClick_00() {
    Manager().CommandCover(true);
    std::vector<std::string> tale;
    for (StringKey key : kTale) {
        tale.push_back(Text(key));
    }
    QueueTapByTap(tale);
    Manager().StartRoutine(GoToEndRoll());
}

Routine EndingKnight::GoToEndRoll() {
    co_await WaitQueue();
    co_await Wait(kPauseBeforeRoll);
    SoundManager::Inst().PlayBGM(Clip::AudioClipBgmEnding);
    endRoll.StartEndRoll();
}

void EndingKnight::ReportState(StateBlock& block) const {
    if (!endRoll.IsStarted()) {
        block.Add("room", "ending");
        return;
    }
    const int line = endRoll.CurrentLine();
    const int count = static_cast<int>(endRoll.staffRollList.size());
    std::string value = "line " + std::to_string(line + 1) + " of " + std::to_string(count);
    if (line >= 0 && line < count) {
        value += ": " + endRoll.staffRollList[static_cast<std::size_t>(line)];
    }
    block.Add("endroll", value);
}

}  // namespace bs
