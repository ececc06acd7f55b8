#pragma once
// The peddler's rules: blood for gems from the four offers of the blood panel, and equipment
// and valuable items for gems through the item shop's window (which prices in gems and hands
// the purchases here while IsPeddle holds). Every gem purchase saves, refused or not; a blood
// purchase saves when it is made.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/entity_equip_list.h"
#include "data/entity_item_data.h"
#include "platform/routine.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "run/singleton.h"
#include "tower/traders_settings.h"

namespace bs {

// One blood offer and its two labels.
struct BloodRate {
    int gem = 0;
    int blood = 0;
    std::shared_ptr<ui::Text> textGem;
    std::shared_ptr<ui::Text> textBlood;

    // Writes gem and blood in decimal into the labels.
    void Init();
};

class PeddleManager : public Singleton<PeddleManager>, public StateReporter {
  public:
    static constexpr int kOfferCount = 4;
    static constexpr float kMaxBlood = 9999999.0f;

    explicit PeddleManager(const TradersSettings& settings = ShippedTradersSettings());
    ~PeddleManager() override;

    // --- Blood ---
    void OpenBuyBlood();
    void OnClickBuyBlood1() { BuyBlood(0); }
    void OnClickBuyBlood2() { BuyBlood(1); }
    void OnClickBuyBlood3() { BuyBlood(2); }
    void OnClickBuyBlood4() { BuyBlood(3); }
    // Asks before the gems of offer `index` are spent; a refusal needs no question.
    void AskBuyBlood(int index);
    void BuyBlood(int index);
    void CloseBuyBlood();
    bool IsBuyBloodOpen() const { return panelBuyBlood && panelBuyBlood->active; }

    // --- Equipment and valuable items through the item shop ---
    void OpenBuyEquipItem();
    void OpenBuyValuableItem();
    // The item shop closed.
    void CloseShop();
    // Gem prices before the shop's discount.
    int GetPriceValuableItem(const Entity_ItemData::Param& param) const;
    int GetPriceEquipItem(const Entity_EquipList::Param& param) const;
    // Asks `question` with "{stone}" the price and buys on yes; buys (to be refused) at once
    // when the gems are short.
    void AskBeforeSpending(int price, const std::string& question, std::function<void()> buy);
    void BuyValuableItem(const Entity_ItemData::Param& param);
    void BuyEquipItem(const Entity_EquipList::Param& param);
    std::vector<int> GetValuableItemShopList() const;
    // Every piece with NotSale 2, in master order, whatever the floor.
    static std::vector<int> GetEquipShopList();

    // The miss sound and KNIGHT_UNDER_CONSTRUCTION at once.
    void ShowUnderConstruction();
    // Waits for the queue and `interval` seconds, then gives input back.
    Routine WaitButtonDisableTime(float interval);

    bool IsPeddle() const { return isPeddle_; }
    void SetIsPeddle(bool value);

    void ReportState(StateBlock& block) const override;

    std::shared_ptr<ui::Panel> panelBuyBlood;
    std::array<BloodRate, kOfferCount> listBloodRate{};
    std::vector<int> listValuableItem;
    float intervalDisableButton = 1.0f;
    int equipGemPerRare = 3;

  protected:
    void SingletonAwake() override;

  private:
    void BuildView();
    void Unhook();
    std::string lastOutcome_;  // what the last purchase came to, for the state block
    bool isPeddle_ = false;
    std::shared_ptr<ui::Button> closeButton_;
};

}  // namespace bs
