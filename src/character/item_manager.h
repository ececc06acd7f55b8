#pragma once
// The rules of the knight's possessions: the caps, loot reaching its store (and the make-room
// flow when the store is full), counts, sale prices, the obtain picture, and the trader's shop
// window (defined in item_manager_shop.cpp). The containers live in GameManager.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/confirm_ui.h"
#include "character/item_button.h"
#include "character/list_pager.h"
#include "data/entity_equip_list.h"
#include "data/entity_item_data.h"
#include "platform/state_report.h"
#include "platform/tween.h"
#include "platform/ui/element.h"
#include "run/singleton.h"

namespace bs {

class EquipPreview;
class ItemButton;

class ItemManager : public Singleton<ItemManager>, public StateReporter {
  public:
    // Item ids the rules name.
    enum class ItemType : int {
        None = 0,
        RestorativeHerb = 1,
        RestorativePotion = 2,
        HighPotion = 3,
        Antidote = 4,
        AngelTears = 5,
        CurseRemovalStone = 6,
        SmokeScreen = 7,
        WarpStone = 8,
        BookOfStrengthening = 9,
        ReinforcedPowder = 10,
        GoldenFruit = 11,
        WindCrystal = 13,
        WindSphere = 14,
        EarthCrystal = 15,
        EarthSphere = 16,
        IceCrystal = 17,
        IceSphere = 18,
        FireCrystal = 19,
        FireSphere = 20,
        ThunderCrystal = 21,
        ThunderSphere = 22,
        HolyGrail = 25,
        ScapegoatDoll = 26,
        BoxOfChaos = 27,
        KeyOfThieves = 28,
        WitchsEye = 29,
        BloodEmblem = 30,
        MirrorOfTruth = 31,
        HeavenlyForgiveness = 32,
    };
    // The store a make-room flow is for.
    enum class Adjustment { None, Item, Equip, Valuable };
    // An ItemRare of this marks a valuable item.
    static constexpr int kValuableRare = 99;

    // --- Loot and the containers ---

    // Appends the row of `id` to the normal list, or starts the make-room flow when it is full.
    void GetNormalItem(int id);
    // Removes one entry equal to the entry at `index` (the first entry of that item).
    void RemoveNormalItem(int index);
    // Removes the first entry of this item id; false when there is none.
    bool RemoveNormalItemById(int id);
    // Appends a new piece of `id` at power-up 0, or starts the make-room flow when full.
    void GetEquipItem(int id);
    // Appends a valuable item, or starts the make-room flow when the valuable store is full.
    void GetValuableItem(int id);
    // A material to its store (the first store for ids up to its highest id).
    void GetMaterialItem(int id);
    // From the warehouse: false when the carried list is full; otherwise takes this very piece.
    bool RecieveEquipFromStorage(std::unique_ptr<Entity_EquipList::Param>& equipItem);
    void RemoveEquipItem(int index);
    bool ItemQuantityCheck() const;
    bool EquipQuantityCheck() const;
    bool isEquipFull() const { return EquipQuantityCheck(); }
    bool ValuableItemQuantityCheck() const;
    // Valuable ids count in the valuable store, others in the normal list.
    int GetCountItem(int itemId) const;
    int GetCountItem(ItemType type) const { return GetCountItem(static_cast<int>(type)); }
    // ItemRare 99; an id without a row logs and answers false.
    bool IsValuableItem(int itemId) const;

    // --- Prices ---

    // The shop price: while discounted, price x (1 - 0.1 x discountRate), truncated.
    int GetSalePrice(float price) const;
    // What the merchant pays: the integer part of the price divided by 3, rounded down.
    static int SellPrice(const Entity_ItemData::Param& item);
    static int SellPrice(const Entity_EquipList::Param& piece);
    Color GetPriceColor() const;
    bool isPayByGem() const;
    ItemButton::Currency PriceCurrency() const {
        return isPayByGem() ? ItemButton::Currency::Gem : ItemButton::Currency::Blood;
    }

    // --- The obtain picture ---

    // Flies the picture in from defaultPos to targetPos with the item sound.
    void GetItemAnimation(const std::string& picture);
    void FadeItem();
    // Fades the picture out once the message queue is empty.
    Routine FadeItemWait();
    void StartFadeItemWait();

    // --- The make-room flows ---

    void ShowItemAdjustmentConfirm();
    void ShowEquipAdjustmentConfirm();
    void ShowValuableAdjustmentConfirm();
    void AdjustmentConfirmNo();
    void AdjustmentConfirmYes();
    // The run's cancel button during a make-room flow: close the window, then either ask again
    // (still full) or take the loot.
    void ItemAdjustmentCancel();
    void EquipAdjustmentCancel();
    void ValuableAdjustmentCancel();

    // --- The shop (item_manager_shop.cpp) ---

    void GenerateItemShopList(const std::vector<int>& ids);
    void GenerateEquipShopList(const std::vector<int>& ids);
    void OpenItemShop();
    void OpenEquipShop();
    void UpdateItemButtonList();
    void UpdateEquipButtonList();
    // The next or previous page of a stock larger than the window's cells.
    void TurnShopPage(bool forward);
    // A shop button was pressed.
    void SelectShopEntry(int index);
    // Buy the selected item or piece.
    void OnClickItem00();
    void OnClickEquip00();
    // The advert discount.
    void OnClickItem01() { ShowRewardAd(); }
    void OnClickEquip01() { ShowRewardAd(); }
    void ShowRewardAd();
    void OnResultAd(bool isResult);
    void OnClickLeave();
    void CloseShop();
    void DeselectCurrentItem();
    void DeselectCurrentEquip();
    void ResetMenuItemButton();
    void ResetDiscount() { isDiscount = false; }
    bool IsShopOpen() const { return shopWindow && shopWindow->active; }

    void ReportState(StateBlock& block) const override;

    // Scene settings.
    int maxQuantityOfNormalItems = 30;
    int maxQuantityOfEquipItems = 30;
    int discountRate = 3;
    Color colorDiscount = Color::Hex(0xf0d040);
    Color colorGem = Color::Hex(0x60e070);
    Vec2 defaultPos{328, 700};
    Vec2 targetPos{328, 420};
    double moveTime = 0.4;
    double fadeTime = 0.4;
    Ease easing = Ease::OutQuad;

    // The shop's stock on sale (not the knight's items).
    std::vector<const Entity_ItemData::Param*> normalItemList;
    std::vector<const Entity_EquipList::Param*> equipItemList;
    int currentShopIndex = -1;
    bool isItemShop = false;
    bool isShopOfItems = true;  // which shop window is open (items or equipment)
    bool isDiscount = false;
    bool isAdjustmentNow = false;
    Adjustment adjustment = Adjustment::None;
    // The peddler sells (gem prices, Part of the traders): set by the peddler.
    bool isPeddler = false;
    std::function<void(const Entity_ItemData::Param&)> buyValuableItem;
    std::function<void(const Entity_EquipList::Param&)> buyEquipItem;
    std::function<float(int index)> peddlerPrice;
    // Told that something was bought (the merchant's buyItem), and that the shop closed.
    std::function<void()> onBought;
    std::function<void()> onPeddlerClose;
    // Whether the power-up workshop is open, and its price of a piece (the workshop sets them).
    std::function<bool()> isPowerUpOpen;
    std::function<int(const Entity_EquipList::Param&)> powerUpPrice;

    std::shared_ptr<ui::Image> getAnimationImg;
    std::shared_ptr<ui::Panel> shopWindow;
    std::shared_ptr<ui::Panel> itemShopCommand;
    std::shared_ptr<ui::Panel> equipShopCommand;
    std::shared_ptr<ui::Button> buttonItemShowAds;
    std::shared_ptr<ui::Button> buttonEquipShowAds;
    std::shared_ptr<ui::Panel> shopDescriptionBox;
    std::shared_ptr<ui::Text> shopDescriptionText;
    std::vector<std::shared_ptr<ItemButton>> itemButtonList;
    ListPager shopPager{1, 1};  // sized with the cells (item_manager_shop.cpp)
    std::shared_ptr<ui::Button> shopPrevPage;
    std::shared_ptr<ui::Button> shopNextPage;
    std::shared_ptr<ui::Text> shopPageText;
    std::unique_ptr<EquipPreview> equipPreview;
    std::unique_ptr<ConfirmUI> confirmUI;

    ItemManager();
    ~ItemManager() override;

  protected:
    void SingletonAwake() override;
    void Update(double deltaSeconds) override;

  private:
    void BuildView();
    void BuildShopView();
    void ShowAdjustmentConfirm(Adjustment kind);
    void EndAdjustment();
    bool StillFull(Adjustment kind) const;
    void TakeBattleReward();
    // The loot's "obtained" message, once it finally fits.
    void QueueLootMessage(int id) const;
    void ShowShopDescription(const std::string& text);
    void CloseShopDescription();
    void RefreshShopLabels();
    float StockPrice(int index) const;
    int StockCount() const;
    // Points the cells at the stock entries of the current page and shows the page buttons.
    void ShowShopPage();
    std::shared_ptr<Tween> animation_;
    int pendingLoot_ = -1;  // the loot waiting for room
};

}  // namespace bs
