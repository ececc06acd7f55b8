/*
 * Runs a treasure chest from its first sight to the way out. Opening the place draws the chest's
 * event or restores a saved one, and opening the chest leads to a trap board, a mimic or the loot.
 * sceneStatus is 1 while the chest is closed and 2 once the board is in play; chestStatus is 0
 * while undecided, 1 opened, 2 poisoned and 3 exploded. On the board successNumber has to fall to
 * 0 before leftoverChance does. The state is saved along the way so that a restart resumes it, and
 * the slow sequences are coroutines that wait for the message queue.
 */
#include "tower/treasure.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_manager.h"
#include "character/item_manager.h"
#include "character/player_unit.h"
#include "collection/vault_settings.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"
#include "tower/warp_stone.h"

namespace bs {
namespace {

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the marker is
    // not replaced again. The marker must hold at least one character, as an empty one is found at
    // every position.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void Queue(const std::string& text) {
    if (TextManager* messages = TextManager::Inst()) {
        messages->AddMessage(text);
    }
}

void Play() {
    if (TextManager* messages = TextManager::Inst()) {
        messages->PlayMessage();
    }
}

// With no text manager the queue counts as finished; otherwise a routine awaiting this would never
// go on.
bool QueueDone() {
    const TextManager* messages = TextManager::Inst();
    return messages == nullptr || messages->endTextQueue;
}

PlayerUnit* Player() {
    BattleManager* battle = BattleManager::Inst();
    return battle != nullptr ? battle->player : nullptr;
}

std::string PlayerName() {
    const PlayerUnit* player = Player();
    const LanguageManager* language = LanguageManager::Inst();
    return player != nullptr && language != nullptr ? language->GetName(player->nameID) : "";
}

int CurrentFloor() {
    const GameManager* game = GameManager::Inst();
    return game != nullptr ? game->currentFloor : 1;
}

}  // namespace

Treasure::Treasure(PlaceManager& manager, const VaultSettings* settings) : BasePlace(manager) {
    // Null settings mean the shipped ones. The pointer is read only during construction and is not
    // kept.
    const VaultSettings& values = settings != nullptr ? *settings : VaultSettings::Shipped();
    eventList = values.eventList;
    monsterID = values.monsterID;
    minDifficulty = values.minDifficulty;
    maxDifficulty = values.maxDifficulty;
    defaultChance = values.defaultChance;
    waitNextScene = values.waitNextScene;
    textData = UIButtonTextData{};
    SetNumber();
    Build();
}

// --- Opening and closing ---

void Treasure::OpenPlace() {
    CountOpen();
    leaving_ = false;
    isActiveCommand = false;
    Manager().CommandCover(true);
    SoundManager::Inst().StopBGM();
    if (GameManager* game = GameManager::Inst()) {
        // A battle behind the door is fought while the corridor stays the current place, so the
        // previous place alone would call its chest a corridor's (and send the knight of a boss
        // floor past his warp stone): the room flag it carried stands.
        game->inRoom = game->inRoom || Manager().IsInRoomPrevPlace();
    }
    npcComment = {Text(StringKey::TRESURE_TEXT_1)};
    const BattleManager* battle = BattleManager::Inst();
    SetBackgroundImageFromBattleBG(battle != nullptr ? battle->backgroundNumberIndex : 0);
    UpdateText();
    root_->SetActive(true);
    npcImage_->SetActive(true);
    npcImage_->SetAlpha(1.0f);
    SetNameBox(false);
    QueueAndPlay(npcComment);
    SaveDataManager::LoadBattleRewardInfo();

    // Nothing of the chest before stands for this one: its end (opened, poisoned, exploded) and
    // its board were told of the new chest until a trap game replaced them, and saved with it.
    endGame = false;
    // This call changes only what is seen and heard, so the field of the same name is reset
    // separately on the next line.
    ChangeChestStatus(0);
    chestStatus = 0;
    trapDifficulty = 0;
    trapScore = 0;
    successNumber = 0;
    leftoverChance = 0;
    SetNumber();
    SetPanel();
    CheckEvent();

    board_->SetActive(true);
    openButton_->SetActive(true);
    trapCover_->SetActive(true);
    ShowLeave(true);

    UpdateItemQuantityText();
    useEye = false;
    sceneStatus = 1;
    useKey = false;
    EnableItemButtons(eyeQuantity > 0, keyQuantity > 0);
    // The key is no use before the chest is opened.
    useKeyButton_->interactable = false;

    if (BattleManager* b = BattleManager::Inst()) {
        b->couldTreasureBox = false;
        b->isTreasureBox = false;
    }
    // Comes after the reset and the draw so that a saved chest replaces both. A restart therefore
    // finds the chest it left and not a new draw.
    if (SaveDataManager::IsTreasureSaveExist()) {
        LoadTreasureEvent();
    }
    Save();
}

void Treasure::ClosePlace() {
    SetPanel();
    // The whole place goes, the eye and key controls and the picks left with it (they stayed over
    // the message window in every later place); a mimic's chest fades out first.
    if (SaveChestEvent() == ChestEventName::Enemy) {
        npcImage_->SetActive(true);
        // Image, panel and time are parameters and not captures: the lambda object dies at the end
        // of this statement, while parameters are copied into the coroutine's frame and last
        // through the fade.
        Manager().StartRoutine([](std::shared_ptr<ui::Image> image, std::shared_ptr<ui::Panel> root,
                                  float seconds) -> Routine {
            // One step per frame at 60 frames a second, so 0.5 gives 30 steps. The lower limit of
            // 1 keeps the division below valid when the fade time is 0.
            const int steps = std::max(1, static_cast<int>(seconds * 60));
            for (int i = 1; i <= steps; ++i) {
                image->SetAlpha(1.0f - static_cast<float>(i) / static_cast<float>(steps));
                co_await NextFrame();
            }
            image->SetActive(false);
            // Made opaque again once it is hidden, so the next use of the image does not start
            // invisible.
            image->SetAlpha(1.0f);
            root->SetActive(false);
        }(npcImage_, root_, fadeTime));
    } else {
        npcImage_->SetActive(false);
        root_->SetActive(false);
    }
    fog_->SetActive(false);
    explosion_->SetActive(false);
    board_->SetActive(false);
    openButton_->SetActive(false);
    trapCover_->SetActive(false);
    ShowLeave(false);
    DisableItemButtons();
    ClearNPC(false);
    SaveDataManager::SaveTreausreSaveExist(false);
}

void Treasure::LoadTreasureEvent() {
    SaveDataManager::LoadTreasure(*this);
    // The code below indexes both lists up to kPanelCount, so a list of any other length must not
    // get past this point.
    if (static_cast<int>(trapPanelList.size()) != kPanelCount ||
        static_cast<int>(panelStatus.size()) != kPanelCount) {
        // A damaged board cannot be played on: start this chest's board over.
        log::Error("the chest's board could not be read");
        SetNumber();
        sceneStatus = 1;
        endGame = false;
        chestStatus = 0;
    }
    chestEvent = ChestEvents{SaveChestEvent(), 0};
    // Both values are set together once the loot has been handed over, so this chest has nothing
    // left to give and only the way out is offered.
    if (endGame && chestStatus == 1) {
        ShowEmptyChest();
        return;
    }
    if (sceneStatus == 2) {
        ResumeTrapGame();
    }
}

void Treasure::ResumeTrapGame() {
    board_->SetActive(true);
    openButton_->SetActive(false);
    ShowLeave(endGame);
    trapCover_->SetActive(false);
    for (int id = 0; id < kPanelCount; ++id) {
        UpdateButtonState(id);
    }
    SetNameBox(true);
    UpdateLeftOverText();
    UpdateProgressText();
    sceneStatus = 2;
    EnableItemButtons(!useEye && !endGame && eyeQuantity > 0,
                      !useKey && !endGame && keyQuantity > 0);
    // An ended board only repeats its messages here. The poison and the damage were applied in
    // CheckResult before it saved, and are not applied again.
    if (chestStatus == 3) {
        Queue(Text(StringKey::TRESURE_EXPLOSION));
        Queue(Text(StringKey::TRESURE_FALSE));
        Play();
    } else if (chestStatus == 2) {
        Queue(Text(StringKey::TRESURE_POISON));
        Play();
    } else if (chestStatus == 0) {
        trapCover_->SetActive(leftoverChance == 0);
    }
    ChangeChestStatus(chestStatus);
    UpdateItemQuantityText();
}

void Treasure::ShowEmptyChest() {
    board_->SetActive(false);
    openButton_->SetActive(false);
    trapCover_->SetActive(false);
    DisableItemButtons();
    ChangeChestStatus(1);
    ShowLeave(true);
}

// --- The chest's event ---

int Treasure::GetDigitValue(long source, int digit) {
    // Digits count from the right, starting at 1: in 137 digit 1 is 7, and digit 2 has the divisor
    // 10, so 13 % 10 gives 3.
    long divisor = 1;
    for (int i = 1; i < digit; ++i) {
        divisor *= 10;
    }
    return static_cast<int>((source / divisor) % 10);
}

ChestEvents Treasure::LotteryInSideEvents(const std::vector<ChestEvents>& list) {
    if (list.empty()) {
        return {};
    }
    float total = 0;
    for (const ChestEvents& entry : list) {
        total += entry.Probability;
    }
    // The weights need not add up to any fixed total. With 50, 30 and 20 and a random value of
    // 0.7, r is 70; that is above 50, so r becomes 20, which is within 30, and the second entry is
    // returned.
    float r = total * Random::Shared().Value();
    for (const ChestEvents& entry : list) {
        if (r <= entry.Probability) {
            return entry;
        }
        r -= entry.Probability;
    }
    // Reached only if rounding leaves r a little above the last weight.
    return list.front();
}

void Treasure::CheckEvent() {
    const int d = GetDigitValue(CurrentFloor(), 1);
    // Floors ending in 1 to 4 draw from the list. Those ending in 0 or in 5 to 9 take its third
    // entry without a draw, so the order of the list matters.
    if (d >= 1 && d <= 4) {
        chestEvent = LotteryInSideEvents(eventList);
    } else if (eventList.size() >= 3) {
        chestEvent = eventList[2];
    } else {
        // The settings loader refuses such a table; a hand-made one falls back to a draw.
        chestEvent = LotteryInSideEvents(eventList);
    }
    saveChestEvent = static_cast<int>(chestEvent.Event);
}

std::size_t Treasure::MimicBandOf(int floor) {
    // Each number is the last floor of its band: 20 gives 0, 21 gives 1, 179 gives 7 and 180 gives
    // 8. Eight limits make nine results, so monsterID needs an entry for each index from 0 to 8.
    const int bands[] = {20, 40, 60, 80, 100, 120, 140, 179};
    for (std::size_t i = 0; i < std::size(bands); ++i) {
        if (floor <= bands[i]) {
            return i;
        }
    }
    return std::size(bands);
}

int Treasure::GetEnemy() const {
    return monsterID[MimicBandOf(CurrentFloor())];
}

// --- Opening the chest ---

bool Treasure::Busy() const {
    const GameManager* game = GameManager::Inst();
    // The chest, the eye and the key all ask this first, so none of them acts during a transition,
    // on the way out or while the game is held. Without a game manager only the first two
    // conditions count.
    return leaving_ || Manager().IsInTransition() || (game != nullptr && !game->isActable);
}

void Treasure::OpenTreasureChest() {
    if (Busy() || sceneStatus != 1 || endGame) {
        return;
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    openButton_->SetActive(false);
    ShowLeave(false);
    switch (SaveChestEvent()) {
        case ChestEventName::Trap:
            if (GameManager* game = GameManager::Inst()) {
                // Holds the player until the opening messages have been read; StartTrapGame gives
                // control back.
                game->isActable = false;
            }
            trapCover_->SetActive(false);
            Manager().StartRoutine(StartTrapGame());
            break;
        case ChestEventName::Enemy:
            // Closing comes before the battle's transition, and for this event ClosePlace lets the
            // chest fade instead of hiding it at once.
            ClosePlace();
            Manager().StartRoutine(Manager().ErTransitionEvents(EncountEnemy()));
            break;
        case ChestEventName::None:
            // Set before the message runs, so neither the chest nor the eye or key can be used
            // while the loot is on its way.
            endGame = true;
            DisableItemButtons();
            Queue(Text(StringKey::TRESURE_TEXT_5));
            Manager().StartRoutine(GetTreasure());
            break;
    }
}

Routine Treasure::StartTrapGame() {
    board_->SetActive(true);
    SetDifficulty();
    SetPanel();
    // The list must be refilled before the shuffle, which only swaps what it finds. This also
    // clears the picks.
    SetNumber();
    ShufflePanel();
    trapScore = 0;
    sceneStatus = 2;
    endGame = false;
    leftoverChance = defaultChance;
    EnableItemButtons(!useEye && eyeQuantity > 0, keyQuantity > 0);
    // Saved before the wait for the messages, so a restart from here on resumes this very board
    // and difficulty.
    Save();
    UpdateLeftOverText();
    co_await Until(QueueDone);
    if (GameManager* game = GameManager::Inst()) {
        game->isActable = true;
    }
    UpdateProgressText();
}

int Treasure::Difficulty(int floor, float dex, int minDifficulty, int maxDifficulty) {
    // Three floors are taken off for each whole point of dex, with the fraction dropped: floor 50
    // and dex 7.9 give 50 - 21 = 29. Floor 5 and dex 10 give -25, which is raised to
    // minDifficulty.
    int difficulty = floor - 3 * static_cast<int>(dex);
    if (difficulty < minDifficulty) {
        difficulty = minDifficulty;
    }
    if (difficulty > maxDifficulty) {
        difficulty = maxDifficulty;
    }
    return difficulty;
}

void Treasure::SetDifficulty() {
    const PlayerUnit* player = Player();
    trapDifficulty = Difficulty(CurrentFloor(), player != nullptr ? player->status.DEX : 0,
                                minDifficulty, maxDifficulty);
    SetNameBox(true);
    // Starts at the full difficulty and is counted down by the picks, while trapDifficulty stays
    // as it is for the name box.
    successNumber = trapDifficulty;
}

void Treasure::SetNameBox(bool lockSet) {
    // The lock is set when the trap game starts; a closed chest has none to tell yet (the value
    // held before is the last chest's, or 0).
    Manager().Screen().SetSpeaker(lockSet ? Replace(Text(StringKey::NPCNAME_TRESUREBOX), "{0}",
                                                    std::to_string(trapDifficulty))
                                          : Text(StringKey::NPCNAME_TRESUREBOX_CLOSED));
}

void Treasure::SetNumber() {
    // Each number from 0 to kPanelCount - 1 appears once, so exactly one panel holds the 0 that
    // poisons.
    trapPanelList.clear();
    for (int i = 0; i < kPanelCount; ++i) {
        trapPanelList.push_back(i);
    }
    panelStatus.assign(kPanelCount, 0);
}

void Treasure::ShufflePanel() {
    // The engine's clock: real time in a window, the virtual clock in a scripted run, so a
    // seeded run deals the same board. The board has a generator of its own: re-seeding the
    // shared one from the clock made every later draw of the run ignore the run's seed.
    const double now = Engine::HasCurrent() ? Engine::Current().GetClock().Now() : 0.0;
    // Keeps only the part within the second, from 0 to 999: a clock at 12.25 gives 250. The whole
    // board follows from this number.
    const int millisecond = static_cast<int>(std::fmod(now * 1000.0, 1000.0));
    Random board;
    for (int i = 0; i < kPanelCount; ++i) {
        // Seeded afresh for each panel, with 250, 251, 252 and so on in that example. Swapping
        // only moves the numbers, so none is lost or doubled.
        board.Seed(static_cast<std::uint64_t>(i + millisecond));
        const int j = board.Range(0, kPanelCount);
        std::swap(trapPanelList[static_cast<std::size_t>(i)],
                  trapPanelList[static_cast<std::size_t>(j)]);
    }
}

void Treasure::SetPanel() {
    for (auto& panel : commandButtonList_) {
        panel->interactable = true;
        panel->SetLabel("？");
        // The colour has to be put back because UpdateButtonState paints the mark of a revealed 0
        // in another one. The picks themselves are cleared by SetNumber, not here.
        panel->Label().color = defaultColor;
    }
}

// --- Picking ---

void Treasure::OnClick(int id) {
    if (id < 0 || id >= kPanelCount || sceneStatus != 2 || leftoverChance < 1 ||
        successNumber < 1 || endGame || panelStatus[static_cast<std::size_t>(id)] == 1) {
        return;
    }
    // Marked before the button is refreshed, as UpdateButtonState reads this mark to decide what
    // to show.
    panelStatus[static_cast<std::size_t>(id)] = 1;
    UpdateButtonState(id);
    const int v = trapPanelList[static_cast<std::size_t>(id)];
    trapScore += v;
    leftoverChance -= 1;
    // Held at 0 so that too high a pick still counts as a success: with 5 to go, a 7 gives 0 and
    // not -2.
    successNumber = std::max(successNumber - v, 0);
    CheckResult(v);
}

void Treasure::CheckResult(int num) {
    // The order of the three tests decides the outcome. A 0 poisons whatever else holds, and
    // success is tested before the remaining picks, so a last pick that reaches the goal opens the
    // chest and does not set it off.
    if (num == 0) {
        ChangeChestStatus(2);
        endGame = true;
        leftoverChance = 0;
        UpdateLeftOverText();
        Queue(Text(StringKey::TRESURE_POISON));
        if (PlayerUnit* player = Player()) {
            player->AddPoison();
        }
        Queue(Replace(Text(StringKey::BATTLE_POISON_ANNOUNCE), "{Player}", PlayerName()));
        SoundManager::Inst().PlaySE(Clip::AudioClipMonster_Poison);
        Play();
        DisableItemButtons();
        chestStatus = 2;
        ShowLeave(true);
        Save();
        return;
    }
    if (successNumber <= 0) {
        ChangeChestStatus(1);
        UpdateLeftOverText();
        endGame = true;
        Queue(Text(StringKey::TRESURE_SUCCESS_1));
        Play();
        DisableItemButtons();
        // The win is not saved here but in GetItemAnimation, after the loot is handed over. A
        // restart in between goes back to the board as last saved.
        Manager().StartRoutine(GetTreasure());
        return;
    }
    if (leftoverChance == 0) {
        ChangeChestStatus(3);
        endGame = true;
        UpdateLeftOverText();
        Queue(Text(StringKey::TRESURE_EXPLOSION));
        float dealt = 0;
        if (PlayerUnit* player = Player()) {
            // Five points per floor less the defence, rounded up: floor 20 with a defence of 12.5
            // gives 87.5, so 88. The message shows what TakeDamage returned, not this figure.
            const float damage =
                std::ceil(static_cast<float>(CurrentFloor()) * 5.0f - player->status.DEF);
            dealt = player->TakeDamage(damage);
            // The explosion cannot kill: health that falls to 0 or below is set back to 1 before
            // the view is refreshed.
            if (player->currentHp <= 0) {
                player->currentHp = 1;
                log::Info("health set to 1");
            }
            player->UpdateView();
        }
        Queue(Replace(Replace(Text(StringKey::BATTLE_MONSTER_DAMAGED), "{Player}", PlayerName()),
                      "{damage}", std::to_string(static_cast<long long>(dealt))));
        Queue(Text(StringKey::TRESURE_FALSE));
        Play();
        DisableItemButtons();
        chestStatus = 3;
        ShowLeave(true);
        Save();
        return;
    }
    UpdateLeftOverText();
    UpdateProgressText();
    chestStatus = 0;
    Save();
}

// Sets the picture, the effects and the sound only; callers keep the chestStatus field themselves.
// Everything is reset first, so fog and explosion never show together.
void Treasure::ChangeChestStatus(int id) {
    imageOpen_ = false;
    npcImage_->picture = "Images/NPC/TreasureBoxClose";
    fog_->SetActive(false);
    explosion_->SetActive(false);
    switch (id) {
        case 1:
            imageOpen_ = true;
            npcImage_->picture = "Images/NPC/TreasureBoxOpen";
            SoundManager::Inst().PlaySE(Clip::AudioClipTreasureBoxOpen);
            break;
        case 2:
            SoundManager::Inst().PlaySE(Clip::AudioClipPoisonTreasureBox);
            fog_->SetActive(true);
            break;
        case 3:
            SoundManager::Inst().PlaySE(Clip::AudioClipBombTreasureBox);
            explosion_->SetActive(true);
            break;
        default:
            break;
    }
}

void Treasure::UpdateButtonState(int id) {
    ui::Button& panel = *commandButtonList_[static_cast<std::size_t>(id)];
    if (panelStatus[static_cast<std::size_t>(id)] == 1) {
        panel.interactable = false;
        const int number = trapPanelList[static_cast<std::size_t>(id)];
        if (number == 0) {
            panel.SetLabel("×");
            panel.Label().color = xMarkColor;
        } else {
            panel.SetLabel(std::to_string(number));
        }
    } else {
        panel.interactable = true;
        panel.SetLabel("？");
    }
}

void Treasure::UpdateLeftOverText() {
    successNumberText_->SetText(
        Replace(Text(StringKey::TRESURE_TORAL), "{0}", std::to_string(leftoverChance)));
}

void Treasure::UpdateProgressText() {
    // The first number is the sum of the picks so far, the second what is still needed: after a 3
    // and a 4 against a difficulty of 12 these are 7 and 5.
    Queue(Replace(Replace(Text(StringKey::TRESURE_TEXT_2), "{0}", std::to_string(trapScore)), "{1}",
                  std::to_string(successNumber)));
    Play();
}

void Treasure::UpdateItemQuantityText() {
    const ItemManager* items = ItemManager::Inst();
    // The counts are copies of the item manager's, so this must run again after each eye or key
    // spent, before the copies are tested.
    eyeQuantity = items != nullptr ? items->GetCountItem(kWitchsEye) : 0;
    keyQuantity = items != nullptr ? items->GetCountItem(kKeyOfThieves) : 0;
    eyeText_->SetText(std::to_string(eyeQuantity));
    keyText_->SetText(std::to_string(keyQuantity));
}

// --- The eye and the key ---

void Treasure::UseEye() {
    if (useEye || endGame || eyeQuantity <= 0 || Busy()) {
        return;
    }
    if (sceneStatus == 1) {
        // On a closed chest the eye tells only whether a mimic waits; a trap and a free chest give
        // the same answer.
        Queue(Text(SaveChestEvent() == ChestEventName::Enemy ? StringKey::TRESURE_TEXT_3
                                                             : StringKey::TRESURE_TEXT_4));
        Play();
    } else if (sceneStatus == 2) {
        for (int id = 0; id < kPanelCount; ++id) {
            if (trapPanelList[static_cast<std::size_t>(id)] == 0) {
                // Marking the 0 as picked reveals it and makes OnClick refuse it, without spending
                // a pick or running CheckResult.
                panelStatus[static_cast<std::size_t>(id)] = 1;
                UpdateButtonState(id);
            }
        }
        // Set only for a use on the board. An eye spent on the closed chest leaves the flag down,
        // so another can still be used once the trap game starts.
        useEye = true;
        useEyeButton_->interactable = false;
    }
    if (GameManager* game = GameManager::Inst()) {
        game->valuableItem.ReduceItemById(kWitchsEye);
    }
    UpdateItemQuantityText();
    if (eyeQuantity <= 0) {
        useEyeButton_->interactable = false;
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    Save();
}

void Treasure::UseKey() {
    if (useKey || endGame || sceneStatus == 1 || keyQuantity <= 0 || Busy()) {
        return;
    }
    // One key adds one pick, from 2 to 3 for example, and the flag below allows one key per chest.
    // It needs a board in play, as StartTrapGame sets the number of picks anew.
    leftoverChance += 1;
    UpdateLeftOverText();
    useKey = true;
    useKeyButton_->interactable = false;
    if (GameManager* game = GameManager::Inst()) {
        game->valuableItem.ReduceItemById(kKeyOfThieves);
    }
    UpdateItemQuantityText();
    UpdateProgressText();
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    Save();
}

// --- The reward, the mimic and the way out ---

Routine Treasure::GetTreasure() {
    co_await Until(QueueDone);
    BattleManager* battle = BattleManager::Inst();
    const LanguageManager* language = LanguageManager::Inst();
    Queue(battle != nullptr && language != nullptr
              ? language->FillName(Text(StringKey::TRESURE_SUCCESS_2), "Item",
                                   battle->GetLootItemNameForms())
              : LanguageManager::FillShownName(Text(StringKey::TRESURE_SUCCESS_2), "Item", ""));
    ChangeChestStatus(1);
    if (ItemManager* items = ItemManager::Inst(); items != nullptr && battle != nullptr) {
        items->GetItemAnimation(battle->GetLootItemImg());
    }
    co_await GetItemAnimation();
    // The wait may have outlasted the visit. If another place is current by now, the loot message
    // and the automatic exit must not follow the knight there.
    if (Manager().currentPlace != this) {
        co_return;
    }
    auto adjusted = [] {
        const ItemManager* items = ItemManager::Inst();
        return items == nullptr || !items->isAdjustmentNow;
    };
    co_await Until(adjusted);
    co_await Until(QueueDone);
    // Starts the message queued at the top, after the item animation and any adjustment of the
    // items are over.
    Play();
    co_await Until(QueueDone);
    co_await Wait(waitNextScene);
    if (Manager().currentPlace == this) {
        LeaveTreasure();
    }
}

Routine Treasure::GetItemAnimation() {
    co_await Until(QueueDone);
    const TextManager* messages = TextManager::Inst();
    co_await Wait(messages != nullptr ? messages->playInterval * 2 : 1.0);
    // The knight left before the loot was handed over: the chest is no longer his to open.
    if (Manager().currentPlace != this) {
        co_return;
    }
    if (BattleManager* battle = BattleManager::Inst()) {
        battle->GetLootItem();
    }
    // The loot is in the bag: an opened, empty chest is what a restart must find.
    endGame = true;
    chestStatus = 1;
    Save();
}

Routine Treasure::EncountEnemy() {
    if (BattleManager* battle = BattleManager::Inst()) {
        // The number is set first, so that the set-up on the next line finds the mimic of this
        // floor.
        battle->GenerateEnemyNumber = GetEnemy();
        battle->EnemyFirstInit(2);
    }
    co_return;
}

void Treasure::LeaveTreasure() {
    // Both the leave button's path and the end of GetTreasure come here, so the flag makes sure
    // that only the first of them changes the place.
    if (leaving_ || Manager().IsInTransition()) {
        return;
    }
    leaving_ = true;
    ShowLeave(false);
    GameManager* game = GameManager::Inst();
    const bool inRoom = game != nullptr && game->inRoom;
    const int floor = CurrentFloor();
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    // A chest in a room on a multiple of ten does not lead back to the corridor: floor 200 goes on
    // to the place after the last boss, the others to the warp stone.
    if (inRoom && GetDigitValue(floor, 1) == 0) {
        BasePlace* next =
            floor == 200 ? Manager().lastBossAfter : static_cast<BasePlace*>(Manager().warpStone);
        if (next != nullptr) {
            Manager().PlaceChanger(*next);
        }
        return;
    }
    if (inRoom) {
        SoundManager::Inst().PlaySE(Clip::AudioClipDoorOpen);
        QueueAndPlay({Text(StringKey::ROOM_LEAVE)});
    }
    // Goes back to the place before, except when that was a room, is not known or is this chest
    // itself, which would only open again. In those cases the first corridor takes the knight.
    BasePlace* next = Manager().IsInRoomPrevPlace() || Manager().prevPlace == nullptr ||
                              Manager().prevPlace == this
                          ? Manager().towerRoka1
                          : Manager().prevPlace;
    if (next != nullptr) {
        Manager().PlaceChanger(*next);
    }
}

void Treasure::Save() {
    // The chest's state is handed over first, so that the general save that follows can include
    // it. Without a save manager only this first step happens.
    SaveDataManager::SaveTreasure(*this);
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
}

}  // namespace bs
