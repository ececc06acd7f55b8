// The ends of a battle: victory with its rewards, flight, death, the way out to the right place,
// and the new knight after a game over.

#include <algorithm>
#include <concepts>
#include <string>

#include "battle/battle_command_manager.h"
#include "battle/battle_knight.h"
#include "battle/battle_manager.h"
#include "battle/battle_system.h"
#include "battle/battle_text.h"
#include "character/game_over_manager.h"
#include "character/item_manager.h"
#include "character/knights_status.h"
#include "character/player_unit.h"
#include "character/status_manager.h"
#include "collection/monster_collection.h"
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
#include "tower/place_manager.h"
#include "tower/warp_stone.h"

namespace bs {
namespace {

constexpr int kLastFloor = 200;

TextManager* Text() {
    return TextManager::Inst();
}

Routine WaitQueue() {
    TextManager* text = Text();
    if (text == nullptr) {
        co_return;
    }
    auto done = [text] { return text->endTextQueue; };
    co_await Until(done);
}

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

// --- The item manager's side, when it has it ---

template <class I>
bool IsValuableOf(const I* items, int id) {
    if constexpr (requires {
                      { items->IsValuableItem(id) } -> std::convertible_to<bool>;
                  }) {
        if (items != nullptr) {
            return items->IsValuableItem(id);
        }
    }
    const DataManager* data = DataManager::Inst();
    const Entity_ItemData::Param* row = data != nullptr ? data->GetItemData(id) : nullptr;
    return row != nullptr && row->ItemRare == 99;
}

template <class I>
void GetNormalItemOf(I* items, int id) {
    if constexpr (requires { items->GetNormalItem(id); }) {
        if (items != nullptr) {
            items->GetNormalItem(id);
            return;
        }
    }
    if (GameManager* game = GameManager::Inst()) {
        game->AddNormalItem(id);
    }
}

template <class I>
void GetEquipItemOf(I* items, int id) {
    if constexpr (requires { items->GetEquipItem(id); }) {
        if (items != nullptr) {
            items->GetEquipItem(id);
            return;
        }
    }
    if (GameManager* game = GameManager::Inst()) {
        game->AddEquipItem(id, 0);
    }
}

template <class I>
bool IsAdjustingOf(const I* items) {
    if constexpr (requires {
                      { items->isAdjustmentNow } -> std::convertible_to<bool>;
                  }) {
        return items != nullptr && items->isAdjustmentNow;
    }
    return false;
}

Routine ErTransitionOf(PlaceManager* places, Routine inner) {
    TransitionPanel* panel = TransitionPanel::Inst();
    if (places != nullptr) {
        places->isInTransition = true;
    }
    if (panel != nullptr) {
        panel->OpenPanel();
        panel->CreateTween();
        auto cover = panel->tween01;
        cover->Play();
        Tween* t = cover.get();
        auto covered = [t] { return t->IsComplete() || t->IsKilled(); };
        co_await Until(covered);
        co_await Wait(panel->transitionWaitTime());
    }
    co_await std::move(inner);
    if (panel != nullptr) {
        auto uncover = panel->tween02;
        uncover->Play();
        Tween* t = uncover.get();
        auto shown = [t] { return t->IsComplete() || t->IsKilled(); };
        co_await Until(shown);
        panel->ClosePanel();
    }
    if (places != nullptr) {
        places->isInTransition = false;
    }
}

template <class P>
Routine TransitionWith(P* places, Routine inner) {
    if constexpr (requires {
                      { places->ErTransitionEvents(std::move(inner)) } -> std::same_as<Routine>;
                  }) {
        if (places != nullptr) {
            return places->ErTransitionEvents(std::move(inner));
        }
    }
    return ErTransitionOf(places, std::move(inner));
}

template <class G>
void OpenGameOver(G* over) {
    if constexpr (requires { over->GameOver(); }) {
        if (over != nullptr) {
            over->GameOver();
            return;
        }
    }
    log::Info("game over: the knights order's screen is not built yet");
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
    int blood = static_cast<int>(enemy.enemyData.Blood);
    if (player != nullptr && player->bloodUP) {
        blood *= 2;
    }
    std::string text =
        BattleText::Replace(BattleText::Get(StringKey::BATTLE_WIN), "{Enemy}", enemyAI.enemyName);
    BattleText::Queue(BattleText::Replace(text, "{Blood}", std::to_string(blood)));
    if (GameManager* game = GameManager::Inst()) {
        game->GetBlood(blood, true);
    }
    BattleText::Play();
    co_await GetItemAnimation();
    co_await GetGemAnimation();
    ItemManager* items = ItemManager::Inst();
    auto adjusted = [items] { return !IsAdjustingOf(items); };
    co_await Until(adjusted);
    co_await WaitQueue();
    if (enemyAI.isCursedByCurrentEnemy && player != nullptr && player->curse > 0) {
        BattleKnight::RemovalCurse(*player);
        BattleText::Queue(BattleText::Get(StringKey::RECOVER_INN_CURSE));
        BattleText::Play();
        co_await WaitQueue();
    }
    if (IsBossFloor(CurrentFloor()) && InRoom()) {
        if (PlaceManager* places = PlaceManager::Inst(); places != nullptr && places->warpStone) {
            places->warpStone->SetFlag(CurrentFloor() / 10);
        }
    }
    co_await StageClear();
}

Routine BattleManager::GetItemAnimation() {
    if (!battleRewardExists || isTreasureBox) {
        co_return;
    }
    co_await WaitQueue();
    co_await Wait(Pause() * 2);
    if (lootImage) {
        lootImage->picture = GetLootItemImg();
        lootImage->SetActive(true);
    }
    BattleText::Queue(BattleText::Replace(BattleText::Get(StringKey::GET_ITEM_FORMAT), "{itemName}",
                                          GetLootItemName()));
    BattleText::Play();
    co_await WaitQueue();
    co_await Wait(Pause() * 2);
    GetLootItem();
    if (lootImage) {
        lootImage->SetActive(false);
    }
}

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
}

// --- Loot ---

std::optional<BattleReward> BattleManager::ChooseBattleReward(bool treasureBox) {
    const auto candidates = BattleReward::Candidates(enemy.enemyData);
    auto reward = BattleReward::Draw(candidates, Random::Shared().Value());
    if (treasureBox && reward) {
        if (reward->rewardType == RewardType::Equip ||
            (reward->rewardType == RewardType::Item &&
             IsValuableOf(ItemManager::Inst(), reward->itemID))) {
            isTreasureBox = true;
        }
    }
    return reward;
}

void BattleManager::SetEnemyLoot(const std::optional<BattleReward>& reward) {
    if (!reward) {
        ClearLootItem();
        log::Info("魔石が落ちる");
        return;
    }
    battleRewardExists = true;
    battleRewardType = reward->rewardType;
    battleRewardID = reward->itemID;
}

void BattleManager::ClearLootItem() {
    battleRewardExists = false;
    battleRewardType = RewardType::Item;
    battleRewardID = 0;
}

std::string BattleManager::GetLootItemName() const {
    const DataManager* data = DataManager::Inst();
    const LanguageManager* language = LanguageManager::Inst();
    if (data == nullptr || language == nullptr) {
        return {};
    }
    switch (battleRewardType) {
        case RewardType::Material:
            if (const auto* row = data->GetMaterialData(battleRewardID)) {
                return language->GetMaterialName(*row);
            }
            break;
        case RewardType::Equip:
            if (const auto* row = data->GetEquipData(battleRewardID)) {
                return language->GetEquipName(*row);
            }
            break;
        case RewardType::Item:
            if (const auto* row = data->GetItemData(battleRewardID)) {
                return language->GetItemName(*row);
            }
            break;
    }
    return {};
}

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

void BattleManager::GetLootItem() {
    GameManager* game = GameManager::Inst();
    if (game == nullptr || !battleRewardExists) {
        return;
    }
    ItemManager* items = ItemManager::Inst();
    switch (battleRewardType) {
        case RewardType::Material:
            if (battleRewardID <= game->materialItem01.maxMaterialID) {
                game->materialItem01.AddItem(battleRewardID);
            } else {
                game->materialItem02.AddItem(battleRewardID);
            }
            break;
        case RewardType::Equip:
            GetEquipItemOf(items, battleRewardID);
            break;
        case RewardType::Item:
            if (IsValuableOf(items, battleRewardID)) {
                game->valuableItem.AddItem(battleRewardID);
            } else {
                GetNormalItemOf(items, battleRewardID);
            }
            break;
    }
}

// --- Flight and the way out ---

void BattleManager::Escape() {
    isTreasureBox = false;
    isEscape = true;
    StartRoutine(StageClear());
}

Routine BattleManager::StageClear() {
    ResetBuffParamator();
    co_await WaitQueue();
    co_await Wait(Pause());
    co_await TransitionWith(PlaceManager::Inst(), EndBattle());
}

void BattleManager::CloseBattleScene() {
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
        BattleKnight::RemovalBlood(*player);
        BattleKnight::RemovalParalysis(*player);
    }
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
    const bool atTreasure = places->currentPlace != nullptr && places->currentPlace == treasure;
    const bool bossRoom = IsBossFloor(CurrentFloor()) && InRoom();
    auto go = [places](BasePlace* place) {
        if (place != nullptr) {
            places->PlaceChangeNoTransition(*place);
        }
    };
    if (!atTreasure && isTreasureBox) {
        SaveDataManager::SaveBattleRewardInfo();
        go(treasure);
    } else if (bossRoom) {
        go(CurrentFloor() == kLastFloor ? place(PT::LastBossAfter) : warpStone);
    } else if (atTreasure) {
        BasePlace* back = places->prevPlace;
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
        if (places->currentPlace != nullptr) {
            places->currentPlace->OpenPlace();
        }
    }
    // Otherwise a corridor encounter: the corridor stays and nothing more happens.
    // The way out of a battle is a faded move: it ends with a save.
    Save();
}

// --- Death ---

Routine BattleManager::PlayerDead() {
    if (player == nullptr || player->currentHp > 0) {
        co_return;
    }
    GameOverManager* over = GameOverManager::Inst();
    if (over != nullptr) {
        if (over->isGameOver) {
            co_return;  // one death is told once, whichever hit or tick found it first
        }
        over->isGameOver = true;
    }
    co_await WaitQueue();
    co_await Wait(Pause());
    BattleText::Queue(BattleText::Replace(BattleText::Get(StringKey::GAMEOVER_DEATH), "{Player}",
                                          BattleText::PlayerName()));
    BattleText::Play();
    co_await StageFailed();
}

Routine BattleManager::StageFailed() {
    GameOverManager* over = GameOverManager::Inst();
    if (over != nullptr) {
        over->isGameOver = true;
    }
    isActable = false;
    if (BattleSystem* system = BattleSystem::Inst()) {
        system->DisableCommand();
    }
    OpenGameOver(over);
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
    const float bloodBefore = game != nullptr ? game->currentBlood : 0.0f;
    if (game != nullptr) {
        game->CreateNewCharacter(-1);
    }
    ResetBuffParamator();
    if (player != nullptr) {
        BattleKnight::RemovalAllDebuff(*player);
        player->StatusCalc();
        player->currentHp = player->maxHp;
        player->bloodUP = false;
        player->moral.ResetMoral();
        player->UpdateView();
    }
    if (GameOverManager* over = GameOverManager::Inst()) {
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
        const KnightsStatus* order = KnightsStatus::Inst();
        const float level =
            order != nullptr ? static_cast<float>(order->currentKnightsLevel) : 1.0f;
        game->currentBlood = level * 300.0f + (isNoLostBlood ? bloodBefore : 0.0f);
        game->SetBloodText();
    }
    if (StatusManager* levels = GetScene().Find<StatusManager>()) {
        levels->currentLevel = 1;
    }
    if (places != nullptr && places->warpStone != nullptr) {
        places->warpStone->FlagInit();
    }
    Save();
}

}  // namespace bs
