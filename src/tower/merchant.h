#pragma once
// The merchant: a dead man behind a door who sells items and equipment for blood, chosen by the
// floor's rarity, and buys the knight's own through the menus' selling tabs. Commands: 0 buy
// items, 1 sell items, 2 buy equipment, 3 sell equipment, 4 leave. It saves nothing itself: the
// shop window and the command presses do.

#include <string>
#include <vector>

#include "platform/routine.h"
#include "platform/state_report.h"
#include "tower/base_place.h"
#include "tower/traders_settings.h"

namespace bs {

class Merchant : public BasePlace, public StateReporter {
  public:
    Merchant(PlaceManager& manager, const TradersSettings& settings);
    ~Merchant() override;

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    // The rarity of the current floor.
    int GetRare() const;
    // Every item of ItemRare 1 to `rare`, in master order (the lower rarities stay on sale).
    static std::vector<int> GetItemShopList(int rare);
    // Every piece of exactly EquipRare `rare` with NotSale 0, in master order.
    static std::vector<int> GetEquipShopList(int rare);

    void ReportState(StateBlock& block) const override;

    std::string npcImage = "Images/NPC/Merchant";
    // Something was bought during this visit (told by the shop window).
    bool buyItem = false;

  private:
    void OnClick_00();
    void OnClick_01();
    void OnClick_02();
    void OnClick_03();
    void OnClick_04();
    Routine Leave();

    TradersSettings settings_;
};

}  // namespace bs
