/*
 * Takes loot into the knight's stores, counts and prices it, and makes room when a store is full.
 * A normal item, piece of equipment or valuable either goes straight into its container in
 * GameManager or waits in pendingLoot_ while the player is asked whether to clear some space. Yes
 * opens the matching menu and hooks the run's cancel button, which closes the menu and then asks
 * again or stores the waiting loot; No gives it up. Both ways out finish in EndAdjustment, so
 * pendingLoot_ and adjustment must stay set until then. The obtain picture runs beside this and
 * fades once the messages are through.
 */
#include "character/item_manager.h"

#include <cmath>
#include <string>

#include "character/equip_preview.h"
#include "character/item_button.h"
#include "character/menu_manager.h"
#include "data/data_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/tweens.h"
#include "run/game_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"

namespace bs {
namespace {

GameManager* Game() {
    return GameManager::Inst();
}

// Adding and playing are separate steps, so a caller can line up several texts and then start them
// together with PlayQueue.
void Queue(StringKey key) {
    if (TextManager* text = TextManager::Inst()) {
        text->AddMessage(CurrentTextForKnight(key));
    }
}

void PlayQueue() {
    if (TextManager* text = TextManager::Inst()) {
        text->PlayMessage();
    }
}

}  // namespace

ItemManager::ItemManager() = default;
ItemManager::~ItemManager() = default;

// Both views have to exist before the other methods run: GetItemAnimation, ShowAdjustmentConfirm
// and the shop methods use their widgets without a null check.
void ItemManager::SingletonAwake() {
    BuildView();
    BuildShopView();
    // The menus are part of the possessions' screens; the scene makes them with the item rules.
    if (MenuManager::Inst() == nullptr) {
        GetScene().Create<MenuManager>();
    }
}

void ItemManager::BuildView() {
    ui::Canvas& canvas = GetScene().Canvas();
    getAnimationImg =
        canvas.Add<ui::Image>("item.obtain", Rect{defaultPos.x, defaultPos.y, 64, 64});
    // Hidden until GetItemAnimation shows it; FadeItem takes an inactive picture to mean there is
    // nothing to fade.
    getAnimationImg->SetActive(false);
    confirmUI = std::make_unique<ConfirmUI>(canvas, "confirm", Rect{160, 700, 400, 80});
}

void ItemManager::Update(double) {
    if (!IsRegisteredInstance()) {
        return;
    }
    // Repeated on each update because other code, such as GetItemAnimation and the methods that
    // open the shop, also brings its elements to the front and could cover the question.
    if (confirmUI && confirmUI->IsShown()) {
        confirmUI->parent->BringToFront();
    }
}

// --- Loot and the containers ---

void ItemManager::GetNormalItem(int id) {
    GameManager* game = Game();
    if (game == nullptr) {
        return;
    }
    // The check comes before the append, so the list does not pass its cap here. With the default
    // cap, a pick-up at 30 entries only parks its id, and TakeBattleReward adds it once there is
    // room.
    if (ItemQuantityCheck()) {
        pendingLoot_ = id;
        ShowItemAdjustmentConfirm();
        return;
    }
    game->AddNormalItem(id);
    // With no picture on screen the routine still runs, but FadeItem returns without doing
    // anything.
    StartFadeItemWait();
}

void ItemManager::RemoveNormalItem(int index) {
    GameManager* game = Game();
    if (game == nullptr || index < 0 || index >= static_cast<int>(game->normalItemList.size())) {
        return;
    }
    // Goes by item id, not by position: with ids 4, 1, 4 and index 2, the entry at position 0 is
    // erased and 1, 4 remain.
    RemoveNormalItemById(game->normalItemList[static_cast<std::size_t>(index)]->ItemID);
}

bool ItemManager::RemoveNormalItemById(int id) {
    GameManager* game = Game();
    if (game == nullptr) {
        return false;
    }
    auto& list = game->normalItemList;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->ItemID == id) {
            // Erasing invalidates the iterator, so the loop has to end here.
            list.erase(it);
            return true;
        }
    }
    return false;
}

void ItemManager::GetEquipItem(int id) {
    GameManager* game = Game();
    if (game == nullptr) {
        return;
    }
    if (EquipQuantityCheck()) {
        pendingLoot_ = id;
        ShowEquipAdjustmentConfirm();
        return;
    }
    game->AddEquipItem(id, 0);
    StartFadeItemWait();
}

void ItemManager::GetValuableItem(int id) {
    GameManager* game = Game();
    if (game == nullptr) {
        return;
    }
    // The store itself decides: the add is tried first, and its StoreFull answer starts the
    // make-room flow, so no separate check comes before it.
    if (game->valuableItem.AddItem(id) == NewInventory::AddResult::StoreFull) {
        pendingLoot_ = id;
        ShowValuableAdjustmentConfirm();
        return;
    }
    StartFadeItemWait();
}

void ItemManager::GetMaterialItem(int id) {
    GameManager* game = Game();
    if (game == nullptr) {
        return;
    }
    // The ids are split at the first store's maxMaterialID: that id itself still goes to
    // materialItem01, the next one up to materialItem02.
    NewInventory& store =
        id <= game->materialItem01.maxMaterialID ? game->materialItem01 : game->materialItem02;
    if (store.AddItem(id) == NewInventory::AddResult::StoreFull) {
        // Every material has its place from the start, so only a table with more materials than
        // the store's capacity gets here; the unit is lost, and said so.
        log::Warning("GetMaterialItem: the material store is full, id=" + std::to_string(id));
    }
    StartFadeItemWait();
}

// The pointer comes in by reference so that a refusal leaves the piece with the caller. No game, a
// full list and an empty pointer are all answered with false before anything is moved.
bool ItemManager::RecieveEquipFromStorage(std::unique_ptr<Entity_EquipList::Param>& equipItem) {
    GameManager* game = Game();
    if (game == nullptr || EquipQuantityCheck() || !equipItem) {
        return false;
    }
    game->AddEquipItem(std::move(equipItem));
    return true;
}

void ItemManager::RemoveEquipItem(int index) {
    if (GameManager* game = Game()) {
        game->RemoveAtEquipItem(index);
    }
}

// Being at the cap already counts as full, since the question is whether one more fits: with a cap
// of 30, 29 entries pass and 30 do not. Without a game the answer is "not full", so callers that
// go on to add something check for the game themselves.
bool ItemManager::ItemQuantityCheck() const {
    const GameManager* game = Game();
    return game != nullptr &&
           static_cast<int>(game->normalItemList.size()) >= maxQuantityOfNormalItems;
}

bool ItemManager::EquipQuantityCheck() const {
    const GameManager* game = Game();
    return game != nullptr && game->GetEquipItemCount() >= maxQuantityOfEquipItems;
}

bool ItemManager::ValuableItemQuantityCheck() const {
    const GameManager* game = Game();
    return game != nullptr &&
           static_cast<int>(game->valuableItem.inventoryList().size()) >= maxQuantityOfNormalItems;
}

// The normal list has one entry per unit, so its count is a walk over the list. An id without a
// row counts as not valuable and is therefore looked for in the normal list.
int ItemManager::GetCountItem(int itemId) const {
    const GameManager* game = Game();
    if (game == nullptr) {
        return 0;
    }
    if (IsValuableItem(itemId)) {
        return game->valuableItem.GetCount(itemId);
    }
    int count = 0;
    for (const auto* item : game->normalItemList) {
        count += item->ItemID == itemId ? 1 : 0;
    }
    return count;
}

bool ItemManager::IsValuableItem(int itemId) const {
    const DataManager* data = DataManager::Inst();
    const Entity_ItemData::Param* row = data != nullptr ? data->GetItemData(itemId) : nullptr;
    if (row == nullptr) {
        log::Warning("IsValuableItem: invalid item id = " + std::to_string(itemId));
        return false;
    }
    return row->ItemRare == kValuableRare;
}

// --- Prices ---

int ItemManager::GetSalePrice(float price) const {
    if (!isDiscount) {
        return static_cast<int>(price);
    }
    // In 32-bit floating point, the factor first, as the shown prices are computed.
    const float factor = 1.0f + static_cast<float>(discountRate) * -0.1f;
    return static_cast<int>(factor * price);
}

// The cast comes before the division, so the fraction is dropped twice: 50.9 becomes 50, then 16.
int ItemManager::SellPrice(const Entity_ItemData::Param& item) {
    return static_cast<int>(item.ItemPrice) / 3;
}

int ItemManager::SellPrice(const Entity_EquipList::Param& piece) {
    return static_cast<int>(piece.Price) / 3;
}

// Payment in gems is tested first, so a discounted stock sold for gems still shows in colorGem.
Color ItemManager::GetPriceColor() const {
    if (isPayByGem()) {
        return colorGem;
    }
    return isDiscount ? colorDiscount : Color::White();
}

// The workshop's callback is optional and is tested before the call, because calling an empty
// std::function throws.
bool ItemManager::isPayByGem() const {
    return isPeddler || (isPowerUpOpen && isPowerUpOpen());
}

// --- The obtain picture ---

void ItemManager::GetItemAnimation(const std::string& picture) {
    // A flight still under way is stopped first, otherwise two tweens would move the same picture.
    if (animation_) {
        animation_->Kill();
    }
    getAnimationImg->SetPosition(defaultPos);
    getAnimationImg->picture = picture;
    // An earlier fade may have left the picture partly transparent.
    getAnimationImg->SetAlpha(1.0f);
    getAnimationImg->SetActive(true);
    getAnimationImg->BringToFront();
    SoundManager::Inst().PlaySE(Clip::AudioClipItemget);
    animation_ = ui::MoveTo(GetScene().Tweens(), getAnimationImg, targetPos, moveTime);
    animation_->SetEase(easing).Play();
}

void ItemManager::FadeItem() {
    if (!getAnimationImg->active) {
        return;
    }
    auto fade = ui::FadeTo(GetScene().Tweens(), getAnimationImg, 0.0f, fadeTime);
    // The callback holds the image weakly, so a pending fade does not keep it alive and does
    // nothing if it is gone.
    std::weak_ptr<ui::Image> image = getAnimationImg;
    fade->OnComplete([image] {
        if (auto shown = image.lock()) {
            shown->SetActive(false);
            shown->SetAlpha(1.0f);
        }
    });
    fade->Play();
}

Routine ItemManager::FadeItemWait() {
    // Both conditions are needed: the current text has ended and no further message is queued.
    // Without a TextManager there is nothing to wait for.
    co_await Until([] {
        const TextManager* text = TextManager::Inst();
        return text == nullptr || (text->endTextQueue && text->messageQueue.empty());
    });
    FadeItem();
}

void ItemManager::StartFadeItemWait() {
    StartRoutine(FadeItemWait());
}

// --- The make-room flows ---

void ItemManager::ShowItemAdjustmentConfirm() {
    ShowAdjustmentConfirm(Adjustment::Item);
}

void ItemManager::ShowEquipAdjustmentConfirm() {
    ShowAdjustmentConfirm(Adjustment::Equip);
}

void ItemManager::ShowValuableAdjustmentConfirm() {
    ShowAdjustmentConfirm(Adjustment::Valuable);
}

// The kind is stored first because AdjustmentConfirmYes chooses the menu by it. pendingLoot_ is
// left alone, so asking again after a cancel still concerns the same loot.
void ItemManager::ShowAdjustmentConfirm(Adjustment kind) {
    isAdjustmentNow = true;
    adjustment = kind;
    Queue(StringKey::STRAGEFULL_TEXT01);
    Queue(StringKey::STRAGEFULL_TEXT02);
    PlayQueue();
    confirmUI->SetMethod([this] { AdjustmentConfirmYes(); }, [this] { AdjustmentConfirmNo(); });
}

// Declining gives up the loot: EndAdjustment clears the pending id without adding anything. The
// picture fades at once instead of waiting for the texts.
void ItemManager::AdjustmentConfirmNo() {
    EndAdjustment();
    FadeItem();
}

void ItemManager::AdjustmentConfirmYes() {
    MenuManager* menu = MenuManager::Inst();
    GameManager* game = Game();
    if (menu != nullptr) {
        switch (adjustment) {
            case Adjustment::Item:
                menu->OpenMenu(MenuState::Item);
                break;
            case Adjustment::Equip:
                menu->OpenMenu(MenuState::Equip);
                break;
            case Adjustment::Valuable:
                // The valuables are a view inside the item menu, so the menu is opened first and
                // the store after it.
                menu->OpenMenu(MenuState::Item);
                menu->NewInventoryOpen(MenuManager::kValuableStore);
                break;
            case Adjustment::None:
                break;
        }
    }
    isAdjustmentNow = true;
    if (game != nullptr) {
        // Both flags stay on while the player sorts the store; EndAdjustment clears them.
        game->showDummyCommand = true;
        game->isMenuButtonNotActable = true;
        // Copied into the handler, which then stays tied to this store whatever adjustment holds
        // when cancel is pressed.
        const Adjustment kind = adjustment;
        game->SetCancel([this, kind] {
            if (kind == Adjustment::Item) {
                ItemAdjustmentCancel();
            } else if (kind == Adjustment::Equip) {
                EquipAdjustmentCancel();
            } else {
                ValuableAdjustmentCancel();
            }
        });
    }
}

bool ItemManager::StillFull(Adjustment kind) const {
    const GameManager* game = Game();
    switch (kind) {
        case Adjustment::Item:
            return ItemQuantityCheck();
        case Adjustment::Equip:
            return EquipQuantityCheck();
        case Adjustment::Valuable:
            // Valuables are measured against the store's own capacity.
            return game != nullptr && static_cast<int>(game->valuableItem.inventoryList().size()) >=
                                          game->valuableItem.inventoryCapacity;
        case Adjustment::None:
            break;
    }
    return false;
}

void ItemManager::ItemAdjustmentCancel() {
    // Set again because QueueLootMessage and TakeBattleReward choose the table and the container
    // by it.
    adjustment = Adjustment::Item;
    if (MenuManager* menu = MenuManager::Inst()) {
        menu->CloseMenu();
    }
    if (StillFull(Adjustment::Item)) {
        ShowItemAdjustmentConfirm();
        return;
    }
    TakeBattleReward();
}

void ItemManager::EquipAdjustmentCancel() {
    adjustment = Adjustment::Equip;
    if (MenuManager* menu = MenuManager::Inst()) {
        menu->CloseMenu();
    }
    if (StillFull(Adjustment::Equip)) {
        ShowEquipAdjustmentConfirm();
        return;
    }
    TakeBattleReward();
}

void ItemManager::ValuableAdjustmentCancel() {
    adjustment = Adjustment::Valuable;
    if (MenuManager* menu = MenuManager::Inst()) {
        // Closed in the reverse of the opening order: the store view first, then the menu around
        // it.
        menu->NewInventoryClose();
        menu->CloseMenu();
    }
    if (StillFull(Adjustment::Valuable)) {
        ShowValuableAdjustmentConfirm();
        return;
    }
    TakeBattleReward();
}

// Ends the flow once there is room. The message is queued and the loot stored before
// EndAdjustment, which resets the kind that both steps depend on.
void ItemManager::TakeBattleReward() {
    GameManager* game = Game();
    const int id = pendingLoot_;
    QueueLootMessage(id);
    PlayQueue();
    // Started after the loot message is queued, so the wait covers that text as well.
    StartFadeItemWait();
    if (game != nullptr) {
        switch (adjustment) {
            case Adjustment::Item:
                game->AddNormalItem(id);
                break;
            case Adjustment::Equip:
                game->AddEquipItem(id, 0);
                break;
            case Adjustment::Valuable:
                game->valuableItem.AddItem(id);
                break;
            case Adjustment::None:
                break;
        }
    }
    EndAdjustment();
}

void ItemManager::QueueLootMessage(int id) const {
    const DataManager* data = DataManager::Inst();
    const LanguageManager* language = LanguageManager::Inst();
    TextManager* text = TextManager::Inst();
    if (data == nullptr || language == nullptr || text == nullptr) {
        return;
    }
    // An id without a row leaves the name empty, and the message is still queued.
    std::string name;
    if (adjustment == Adjustment::Equip) {
        if (const auto* row = data->GetEquipData(id)) {
            name = language->GetEquipName(*row);
        }
    } else if (const auto* row = data->GetItemData(id)) {
        name = language->GetItemName(*row);
    }
    std::string message = language->GetStringAndReplace(StringKey::GET_ITEM_FORMAT);
    if (const auto at = message.find("{itemName}"); at != std::string::npos) {
        // 10 is the length of "{itemName}". A text without the placeholder is used as it is.
        message.replace(at, 10, name);
    }
    text->AddMessage(message);
}

// The common end of accepting and declining: it forgets the pending id and gives the run's
// controls back.
void ItemManager::EndAdjustment() {
    isAdjustmentNow = false;
    adjustment = Adjustment::None;
    pendingLoot_ = -1;
    if (GameManager* game = Game()) {
        game->showDummyCommand = false;
        game->isMenuButtonNotActable = false;
    }
}

void ItemManager::ReportState(StateBlock& block) const {
    if (!IsRegisteredInstance()) {
        return;
    }
    if (isAdjustmentNow) {
        block.Add("adjustment", adjustment == Adjustment::Item    ? "items"
                                : adjustment == Adjustment::Equip ? "equipment"
                                                                  : "valuables");
    }
    // A paged item shop at a discount reads like "items discounted | page 1 / 2".
    if (IsShopOpen()) {
        block.Add("shop", std::string(isShopOfItems ? "items" : "equipment") +
                              (isDiscount ? " discounted" : "") +
                              (shopPager.IsPaged() ? " | page " + shopPageText->GetText() : ""));
    }
}

}  // namespace bs
