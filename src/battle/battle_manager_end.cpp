// The ends of a battle: victory with its rewards, flight, death, the way out to the right place,
// and the new knight after a game over.

#include <algorithm>
#include <string>
#include <utility>

#include "battle/battle_command_manager.h"
#include "battle/battle_manager.h"

#include <utility>
#include "battle/battle_system.h"
#include "battle/battle_text.h"
#include "character/game_over_manager.h"
#include "character/item_manager.h"
#include "character/knights_status.h"
#include "character/player_unit.h"
#include "character/status_manager.h"
#include "collection/monster_collection.h"
#include "data/const.h"
#include "data/data_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "shell/transition_panel.h"
#include "store/review_manager.h"
#include "tower/place_manager.h"
#include "tower/warp_stone.h"

namespace bs {
namespace {

// Each way a battle can finish is a chain of routines that meets the others at a few shared steps.
// A win goes from EnemyDead through the item and gem steps to FinishVictory and StageClear, while
// a flight starts StageClear directly; StageClear then runs EndBattle, which resets the turn
// flags, picks the next place and saves. A death goes through PlayerDead and StageFailed to the
// game over manager, and GoToKnight sets up the replacement. The pending loot is the trio
// battleRewardExists, battleRewardType and battleRewardID, and isTreasureBox decides whether a win
// hands it over here or leaves it for the chest.
constexpr int kLastFloor = 200;

TextManager* Text() {
    return TextManager::Inst();
}

// Holds the calling routine until the text manager reports its queue finished. With no text
// manager it ends at once, so a battle can still run to its end.
Routine WaitQueue() {
    TextManager* text = Text();
    if (text == nullptr) {
        co_return;
    }
    auto done = [text] { return text->endTextQueue; };
    co_await Until(done);
}

// Read afresh on each call, so a changed interval applies from the next wait on. Without a text
// manager the waits shrink to zero.
double Pause() {
    const TextManager* text = Text();
    return text != nullptr ? text->playInterval : 0.0;
}

int CurrentFloor() {
    const GameManager* game = GameManager::Inst();
    return game != nullptr ? game->currentFloor : 1;
}

bool InRoom() {
    const GameManager* game = GameManager::Inst();
    return game != nullptr && game->inRoom;
}

bool IsValuable(int id) {
    const ItemManager* items = ItemManager::Inst();
    return items != nullptr && items->IsValuableItem(id);
}

// The make-room flow of a full store holds the battle's end until the player has chosen.
bool IsAdjusting() {
    // A missing item manager counts as not adjusting; otherwise FinishVictory would wait for a
    // choice that cannot come.
    const ItemManager* items = ItemManager::Inst();
    return items != nullptr && items->isAdjustmentNow;
}

// The way out of a battle runs behind the place manager's faded transition.
Routine InTransition(Routine inner) {
    // Without a place manager the inner routine still runs, just without the fade, so EndBattle's
    // resets and save are not skipped.
    if (PlaceManager* places = PlaceManager::Inst()) {
        co_await places->ErTransitionEvents(std::move(inner));
    } else {
        co_await std::move(inner);
    }
}

}  // namespace

// --- Victory ---

Routine BattleManager::EnemyDead() {
    if (MonsterCollection* book = MonsterCollection::Inst()) {
        book->MonsterSlay(enemy.enemyData.EnemyID);
    }
    if (Engine::HasCurrent()) {
        SoundManager::Inst().StopBGM();
    }
    PlaySE(Clip::AudioClipWinBattle);
    // The cast drops any fraction before the doubling: 12.5 becomes 12 and then 24, not 25.
    int blood = static_cast<int>(enemy.enemyData.Blood);
    if (player != nullptr && player->bloodUP) {
        blood *= 2;
    }
    std::string text =
        BattleText::FillName(BattleText::Get(StringKey::BATTLE_WIN), "Enemy", enemyAI.enemyName);
    BattleText::Queue(BattleText::Replace(text, "{Blood}", std::to_string(blood)));
    if (GameManager* game = GameManager::Inst()) {
        game->GetBlood(blood, true);
    }
    BattleText::Play();
    // The item step must leave battleRewardExists set, because the gem step reads it next: an
    // enemy that dropped loot gives no gems. Clearing the loot between these two lines would pay
    // out both.
    co_await GetItemAnimation();
    co_await GetGemAnimation();
    co_await FinishVictory();
}

// A battle saved after its enemy fell was won and paid before that save (the blood comes before
// the first wait of the victory, and nothing saves between the killing blow and the victory).
// Only the loot can still be owed: it was pending while the player made room.
Routine BattleManager::ResumeVictory() {
    co_await GetItemAnimation();
    co_await FinishVictory();
}

// Shared by a fresh victory and a resumed one, so nothing in here may pay blood or gems. The curse
// and the warp stone flag are settled before StageClear because EndBattle, at the end of that
// path, makes the save that records them.
Routine BattleManager::FinishVictory() {
    auto adjusted = [] { return !IsAdjusting(); };
    co_await Until(adjusted);
    // The loot has been taken or refused: a save from here on must not owe it again. A chest's
    // loot stays, as the chest hands it over.
    if (!isTreasureBox) {
        ClearLootItem();
    }
    co_await WaitQueue();
    // Both conditions are needed: a curse not marked as this enemy's outlasts the win, and a
    // marked one already at zero brings no message.
    if (enemyAI.isCursedByCurrentEnemy && player != nullptr && player->curse > 0) {
        player->RemovalCurse();
        BattleText::Queue(BattleText::Get(StringKey::RECOVER_INN_CURSE));
        BattleText::Play();
        co_await WaitQueue();
    }
    if (IsBossFloor(CurrentFloor()) && InRoom()) {
        if (PlaceManager* places = PlaceManager::Inst(); places != nullptr && places->warpStone) {
            // Integer division turns the floor into the flag's index: floor 50 sets flag 5.
            places->warpStone->SetFlag(CurrentFloor() / 10);
        }
    }
    co_await StageClear();
}

// Does nothing without loot or when the loot waits in a chest. The reward stays marked as pending
// after the handover; FinishVictory clears it once the player has finished making room.
Routine BattleManager::GetItemAnimation() {
    if (!battleRewardExists || isTreasureBox) {
        co_return;
    }
    co_await WaitQueue();
    co_await Wait(Pause() * 2);
    ItemManager* items = ItemManager::Inst();
    if (items != nullptr) {
        items->GetItemAnimation(GetLootItemImg());
    } else if (lootImage) {
        lootImage->picture = GetLootItemImg();
        lootImage->SetActive(true);
    }
    BattleText::Queue(BattleText::FillName(BattleText::Get(StringKey::GET_ITEM_FORMAT), "itemName",
                                           GetLootItemNameForms()));
    BattleText::Play();
    co_await WaitQueue();
    co_await Wait(Pause() * 2);
    GetLootItem();
    if (lootImage) {
        lootImage->SetActive(false);
    }
}

// Gems stand in for loot, so a pending reward skips them, including one that is kept for the
// chest.
Routine BattleManager::GetGemAnimation() {
    if (battleRewardExists || enemy.enemyData.Gem == 0) {
        co_return;
    }
    co_await WaitQueue();
    co_await Wait(Pause() * 2);
    if (lootImage) {
        lootImage->picture = gemImage;
        lootImage->SetActive(true);
    }
    const int gems = static_cast<int>(enemy.enemyData.Gem);
    BattleText::Queue(BattleText::Replace(BattleText::Get(StringKey::BATTLE_WIN_GEM), "{0}",
                                          std::to_string(gems)));
    BattleText::Play();
    if (GameManager* game = GameManager::Inst()) {
        game->AddGem(gems, false);
    }
    co_await WaitQueue();
    co_await Wait(Pause() * 2);
    if (lootImage) {
        lootImage->SetActive(false);
    }
    if (ItemManager* items = ItemManager::Inst()) {
        items->FadeItem();
    }
}

// --- Loot ---

std::optional<BattleReward> BattleManager::ChooseBattleReward(bool treasureBox) {
    // Draws the reward and returns it without storing it; SetEnemyLoot does that. The side effect
    // is isTreasureBox, which is raised here for equipment and valuable items but not lowered, so
    // it has to be false beforehand. A material or an ordinary item stays out of the chest even
    // when treasureBox is true.
    const auto candidates = BattleReward::Candidates(enemy.enemyData);
    auto reward = BattleReward::Draw(candidates, Random::Shared().Value());
    if (treasureBox && reward) {
        if (reward->rewardType == RewardType::Equip ||
            (reward->rewardType == RewardType::Item && IsValuable(reward->itemID))) {
            isTreasureBox = true;
        }
    }
    return reward;
}

// An empty reward wipes whatever was pending. isTreasureBox is left alone in both cases.
void BattleManager::SetEnemyLoot(const std::optional<BattleReward>& reward) {
    if (!reward) {
        ClearLootItem();
        log::Info("a magic stone drops");
        return;
    }
    battleRewardExists = true;
    battleRewardType = reward->rewardType;
    battleRewardID = reward->itemID;
}

// Test battleRewardExists to learn whether loot is pending, not the id: a cleared id is 0, while a
// new manager starts with -1.
void BattleManager::ClearLootItem() {
    battleRewardExists = false;
    battleRewardType = RewardType::Item;
    battleRewardID = 0;
}

std::string BattleManager::GetLootItemName() const {
    return GetLootItemNameForms().Shown();
}

// The id means something only together with the type, since each type looks it up in its own
// table. A missing row or manager gives an empty name instead of an error.
grammar::Name BattleManager::GetLootItemNameForms() const {
    const DataManager* data = DataManager::Inst();
    const LanguageManager* language = LanguageManager::Inst();
    if (data == nullptr || language == nullptr) {
        return {};
    }
    switch (battleRewardType) {
        case RewardType::Material:
            if (const auto* row = data->GetMaterialData(battleRewardID)) {
                return language->GetMaterialNameForms(*row);
            }
            break;
        case RewardType::Equip:
            if (const auto* row = data->GetEquipData(battleRewardID)) {
                return language->GetEquipNameForms(*row);
            }
            break;
        case RewardType::Item:
            if (const auto* row = data->GetItemData(battleRewardID)) {
                return language->GetItemNameForms(*row);
            }
            break;
    }
    return {};
}

// The type picks both the table and the image folder, so it must be set together with the id. A
// failed lookup returns an empty path.
std::string BattleManager::GetLootItemImg() const {
    const DataManager* data = DataManager::Inst();
    if (data == nullptr) {
        return {};
    }
    switch (battleRewardType) {
        case RewardType::Material:
            if (const auto* row = data->GetMaterialData(battleRewardID)) {
                return "Images/Material/" + row->Image;
            }
            break;
        case RewardType::Equip:
            if (const auto* row = data->GetEquipData(battleRewardID)) {
                return "Images/Equip/" + row->EquipImage;
            }
            break;
        case RewardType::Item:
            if (const auto* row = data->GetItemData(battleRewardID)) {
                return "Images/Item/" + row->ItemImage;
            }
            break;
    }
    return {};
}

// Hands the loot over but does not clear it, so a second call before ClearLootItem would give the
// same reward twice.
void BattleManager::GetLootItem() {
    GameManager* game = GameManager::Inst();
    if (game == nullptr || !battleRewardExists) {
        return;
    }
    ItemManager* items = ItemManager::Inst();
    if (items == nullptr) {
        log::Error("battle loot " + std::to_string(battleRewardID) + " lost: no item manager");
        return;
    }
    switch (battleRewardType) {
        case RewardType::Material:
            items->GetMaterialItem(battleRewardID);
            break;
        case RewardType::Equip:
            items->GetEquipItem(battleRewardID);
            break;
        case RewardType::Item:
            // Valuable items share the Item type with ordinary ones and are told apart by id, here
            // as in ChooseBattleReward.
            if (items->IsValuableItem(battleRewardID)) {
                items->GetValuableItem(battleRewardID);
            } else {
                items->GetNormalItem(battleRewardID);
            }
            break;
    }
}

// --- Flight and the way out ---

void BattleManager::Escape() {
    // Both flags are set before the routine starts because EndBattle reads them: the first keeps a
    // fleeing enemy from leading to the chest, the second keeps a boss floor from counting as
    // beaten.
    isTreasureBox = false;
    isEscape = true;
    StartRoutine(StageClear());
}

// The text is played out before the transition starts, so the last messages are not hidden by the
// fade.
Routine BattleManager::StageClear() {
    ResetBuffParamator();
    co_await WaitQueue();
    co_await Wait(Pause());
    co_await InTransition(EndBattle());
}

void BattleManager::CloseBattleScene() {
    // Only battleScene is tested, so battleCommand must exist whenever the scene does.
    if (battleScene) {
        battleCommand->SetActive(false);
        battleScene->SetActive(false);
    }
    if (BattleSystem* system = BattleSystem::Inst()) {
        system->CloseActionDescription();
    }
}

Routine BattleManager::EndBattle() {
    if (!IsBossFloor(CurrentFloor()) && InRoom()) {
        BattleText::Play();
    }
    co_await WaitQueue();
    co_await Wait(Pause());
    CloseBattleScene();
    if (player != nullptr) {
        player->RemovalBlood();
        player->RemovalParalysis();
    }
    // These resets come before the check for a place manager, so the battle is closed and saved as
    // over even when there is nowhere to move to.
    isActable = true;
    inCombat = false;
    isEnemyTurn = false;
    onetimeUseItem = false;
    onetimeChangeEquip = false;
    ItemCover(false);
    EquipCover(false);

    PlaceManager* places = PlaceManager::Inst();
    if (places == nullptr) {
        Save();
        co_return;
    }
    using PT = SaveDataManager::PlaceType;
    auto place = [places](PT type) { return SaveDataManager::GetBasePlace(*places, type); };
    BasePlace* treasure = place(PT::Treasure);
    BasePlace* warpStone = place(PT::WarpStone);
    // The null test matters: with no current place and no treasure place, the bare comparison
    // would be true.
    const bool atTreasure = places->currentPlace != nullptr && places->currentPlace == treasure;
    // Read and cleared in one step ahead of the branches, so the flag cannot carry over into a
    // later battle whichever way out is taken.
    const bool placeNotOpened = std::exchange(placeNotOpened_, false);
    // A floor's guardian that fled was not beaten: the way on (the warp stone, or the last
    // boss's fall) opens only after a victory; a flight leaves the room like any other.
    const bool bossBeaten = IsBossFloor(CurrentFloor()) && InRoom() && !isEscape;
    // A place that cannot be found means no move, and the knight stays where he is.
    auto go = [places](BasePlace* place) {
        if (place != nullptr) {
            places->PlaceChangeNoTransition(*place);
        }
    };
    // The order of these tests decides the route. Chest loot comes first, so a guardian beaten
    // with equipment in the chest leads to the treasure place before the warp stone. A battle
    // fought in the treasure place itself skips this branch, or it would lead back to where it
    // already is.
    if (!atTreasure && isTreasureBox) {
        SaveDataManager::SaveBattleRewardInfo();
        go(treasure);
    } else if (bossBeaten) {
        // A win in the room on floor 200 leads to the place after the last boss; on other boss
        // floors it leads to the warp stone.
        go(CurrentFloor() == kLastFloor ? place(PT::LastBossAfter) : warpStone);
    } else if (atTreasure) {
        BasePlace* back = places->prevPlace;
        // Going back to the treasure place would be no way out, so that case and a missing
        // previous place fall back to the warp stone on a boss floor and to the corridor place
        // elsewhere.
        if (back == nullptr || back == treasure) {
            back = IsBossFloor(CurrentFloor()) ? warpStone : place(PT::TowerRoka1);
        }
        go(back);
    } else if (InRoom()) {
        PlaySE(Clip::AudioClipDoorOpen);
        BattleText::Queue(BattleText::Get(StringKey::ROOM_LEAVE));
        BattleText::Play();
        co_await WaitQueue();
        co_await Wait(Pause());
        // The current place is reopened rather than changed, as the battle took place inside it.
        if (places->currentPlace != nullptr) {
            places->currentPlace->OpenPlace();
        }
    } else if (placeNotOpened && places->currentPlace != nullptr) {
        // A corridor encounter resumed after a restart: the corridor was never opened in this
        // run, so it opens now (in a running game it stays as the battle found it).
        places->currentPlace->OpenPlace();
    }
    // Otherwise a corridor encounter: the corridor stays and nothing more happens.
    // The way out of a battle is a faded move: it ends with a save.
    Save();
}

// --- Death ---

Routine BattleManager::PlayerDead() {
    // A living knight ends this at once, so it can be started after a hit without checking his hit
    // points first.
    if (player == nullptr || player->currentHp > 0) {
        co_return;
    }
    GameOverManager* over = GameOverManager::Inst();
    if (over != nullptr) {
        if (over->isGameOver) {
            co_return;  // one death is told once, whichever hit or tick found it first
        }
        // Raised before the first wait: a second call that arrives while the texts are still
        // playing already finds it set and stops.
        over->isGameOver = true;
    }
    co_await WaitQueue();
    co_await Wait(Pause());
    BattleText::Queue(BattleText::FillName(BattleText::Get(StringKey::GAMEOVER_DEATH), "Player",
                                           BattleText::PlayerForms()));
    BattleText::Play();
    co_await StageFailed();
}

// Raises isGameOver again because this can also be entered without PlayerDead. Input is shut off
// before GameOver is called, so the knight cannot act during the game over.
Routine BattleManager::StageFailed() {
    GameOverManager* over = GameOverManager::Inst();
    if (over != nullptr) {
        over->isGameOver = true;
    }
    isActable = false;
    if (BattleSystem* system = BattleSystem::Inst()) {
        system->DisableCommand();
    }
    if (over != nullptr) {
        over->GameOver();
    }
    // Nothing is awaited here, so this statement is what makes the function a coroutine.
    co_return;
}

Routine BattleManager::GoToKnight(bool isNoLostBlood) {
    co_await WaitQueue();
    co_await Wait(Pause());
    CloseBattleScene();
    isActable = true;
    inCombat = false;
    isEnemyTurn = false;
    ItemCover(false);
    EquipCover(false);
    GameManager* game = GameManager::Inst();
    // Remembered before the new character is created, because the blood is worked out anew further
    // down.
    const float bloodBefore = game != nullptr ? game->currentBlood : 0.0f;
    if (game != nullptr) {
        game->CreateNewCharacter(-1);
    }
    ResetBuffParamator();
    if (player != nullptr) {
        player->RemovalAllDebuff();
        // Debuffs go first, then the stats are recalculated, and only then are the hit points
        // filled; filling them earlier would use the previous maximum.
        player->StatusCalc();
        player->currentHp = player->maxHp;
        player->bloodUP = false;
        player->UpdateBloodUpIcon();
        player->moral.ResetMoral();
        player->UpdateView();
    }
    if (GameOverManager* over = GameOverManager::Inst()) {
        // Lowered again so that the next knight's death is told; PlayerDead returns early while it
        // is set.
        over->isGameOver = false;
    }
    PlaceManager* places = PlaceManager::Inst();
    if (places != nullptr) {
        if (BasePlace* hall =
                SaveDataManager::GetBasePlace(*places, SaveDataManager::PlaceType::Knight)) {
            places->PlaceChangeNoTransition(*hall);
        }
    }
    if (game != nullptr) {
        game->currentFloor = 1;
        if (places != nullptr) {
            places->outsideView().SetPosition();
        }
        const KnightsStatus* order = KnightsStatus::Inst();
        const float level =
            order != nullptr ? static_cast<float>(order->currentKnightsLevel) : 1.0f;
        // The new knight starts with 300 blood per order level, plus the old blood if it is kept,
        // up to the maximum. At level 3 with 500 left that is 900 + 500 = 1400 before the cap, or
        // 900 when the blood is lost.
        game->currentBlood = std::min(level * 300.0f + (isNoLostBlood ? bloodBefore : 0.0f),
                                      static_cast<float>(Const::Param::MaxBlood));
        game->SetBloodText();
    }
    if (StatusManager* levels = GetScene().Find<StatusManager>()) {
        levels->currentLevel = 1;
    }
    if (places != nullptr && places->warpStone != nullptr) {
        places->warpStone->FlagInit();
    }
    // The review prompt may come again for the new knight.
    ReviewManager::SetFlagShowReviewDialog(false);
    // Saved last, so the file holds the new knight together with his floor, blood, level and warp
    // stone flags.
    Save();
}

}  // namespace bs
