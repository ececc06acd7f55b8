/*
 * Runs a room where blood and morale are traded for statistics and levels. OpenPlace covers the
 * commands and starts WaitIsActive, which waits out the transition, plays the greeting with the
 * price and only then frees them. A press clears isActiveCommand at once. Accepting goes through
 * CheckBargain, then applies the trade or picks a refusal text, and ends in WaitPlayText either
 * way, so a refused attempt also uses up the visit.
 */
#include "tower/evil_statue.h"

#include "character/player_unit.h"
#include "character/status_manager.h"
#include "platform/utf8.h"
#include "run/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"

namespace bs {

EvilStatue::EvilStatue(PlaceManager& manager, const RoomsSettings& settings)
    : RoomPlace(manager),
      upStatus(settings.upStatus),
      downMoral(settings.downMoral),
      needBloodMagnification(settings.needBloodMagnification) {
    textData = UIButtonTextData{};
    commandStringList = {StringKey::EVENT_DEVIL_SELECT, StringKey::SELECT_LEAVE};
}

// With a factor of 0.5, a total of 31 and level 3 the price is 46.5, cut to 46. It depends on the
// statistics and the level, so it changes once a bargain is applied. Without a status manager it
// is 0.
int EvilStatue::Price() const {
    const StatusManager* levels = Levels();
    if (levels == nullptr) {
        return 0;
    }
    const float price = needBloodMagnification * static_cast<float>(levels->GetStatusTotal()) *
                        static_cast<float>(levels->currentLevel);
    return static_cast<int>(price);
}

// Morale is tested first, so a player short of both gets the morale refusal. Having exactly the
// required amount is enough for either test.
EvilStatue::Refusal EvilStatue::CheckBargain() const {
    if (Player().moral.currentMoral < downMoral) {
        return Refusal::NotEnoughMoral;
    }
    if (Game().currentBlood < static_cast<float>(Price())) {
        return Refusal::NotEnoughBlood;
    }
    return Refusal::None;
}

// Code points are counted rather than bytes, so a multi-byte character counts once. With 0.5 s
// pauses, 0.05 s a character and texts of 10 and 20 characters the delay is 1 + 1.5 = 2.5 s.
double EvilStatue::MoralDownSoundDelay(const std::string& first, const std::string& second,
                                       double playInterval, double playSpeed) {
    const auto characters = CountCodepoints(first) + CountCodepoints(second);
    return 2 * playInterval + playSpeed * static_cast<double>(characters);
}

void EvilStatue::OnClick(int id) {
    if (!isActiveCommand || (id != 0 && id != 1)) {
        return;
    }
    isActiveCommand = false;
    if (id == 0) {
        OnClick_00();
    } else {
        OnClick_01();
    }
}

void EvilStatue::OpenPlace() {
    Manager().CommandCover(true);
    isActiveCommand = false;
    SoundManager::Inst().StopBGM();
    CountOpen();
    npcComment = {Text(StringKey::ROOM_DEVIL),
                  Replace(Text(StringKey::ROOM_DEVIL_BLOOD_01), "{0}", std::to_string(Price()))};
    SetBackgroundImage(BG::TowerRoom);
    Manager().Screen().ShowNpc(npcImage);
    Manager().Screen().SetSpeaker(Text(StringKey::NPCNAME_DEVIL));
    UpdateText();
    Game().isMenuButtonNotActable = true;
    Game().inRoom = true;
    Manager().StartRoutine(WaitIsActive());
}

void EvilStatue::ClosePlace() {
    ClearNPC(true);
}

Routine EvilStatue::WaitIsActive() {
    PlaceManager* places = &Manager();
    auto still = [places] { return !places->IsInTransition(); };
    co_await Until(still);
    QueueAndPlay(npcComment);
    co_await WaitQueue();
    // The place may have changed during the waits; going on would free the commands while another
    // room is open.
    if (places->currentPlace != this) {
        co_return;
    }
    places->CommandCover(false);
    isActiveCommand = true;
    // Set again after the waits, so the menu is shut when the commands open even if the flag
    // changed meanwhile.
    Game().isMenuButtonNotActable = true;
}

void EvilStatue::OnClick_00() {
    std::vector<std::string> texts;
    switch (CheckBargain()) {
        case Refusal::NotEnoughMoral:
            texts = {Text(StringKey::NOT_EFFECT)};
            break;
        case Refusal::NotEnoughBlood:
            texts = {Text(StringKey::NGTEXT_BLOOD)};
            break;
        case Refusal::None: {
            SoundManager::Inst().PlaySE(Clip::AudioClipDevil);
            // Read before the statistics and levels rise, since both enter the price.
            const int price = Price();
            Game().currentBlood -= static_cast<float>(price);
            Game().SetBloodText();
            if (StatusManager* levels = Levels()) {
                levels->AllStatusUp(upStatus);
                levels->LevelUp(kLevelsGained);
            }
            Player().moral.ReduceMoral(downMoral);
            texts = {Text(StringKey::EVENT_DEVIL_STATUSUP_1),
                     Text(StringKey::EVENT_DEVIL_STATUSUP_2),
                     Replace(Text(StringKey::MORAL_DOWN), "{0}", std::to_string(downMoral))};
            const TextManager* messages = TextManager::Inst();
            // Without a text manager the typing time counts as 0 and only the two pauses remain.
            const double speed = messages != nullptr ? messages->playSpeed() : 0.0;
            Manager().StartRoutine(
                PlayMoralDownAfter(MoralDownSoundDelay(texts[0], texts[1], PlayInterval(), speed)));
            break;
        }
    }
    QueueAndPlay(texts);
    Manager().StartRoutine(WaitPlayText());
}

void EvilStatue::OnClick_01() {
    OnClickExitFromRoom();
}

Routine EvilStatue::PlayMoralDownAfter(double seconds) {
    co_await Wait(seconds);
    SoundManager::Inst().PlaySE(Clip::AudioClipMoralDown);
}

Routine EvilStatue::WaitPlayText() {
    co_await LeaveAfterTheWords();
}

void EvilStatue::ReportState(StateBlock& block) const {
    block.Add("room", "evil statue price " + std::to_string(Price()) + " morale cost " +
                          std::to_string(downMoral));
}

}  // namespace bs
