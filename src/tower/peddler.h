#pragma once
// The peddler at the base camp: gems for the gem store, blood, equipment and valuable items
// (the rules are PeddleManager's). Commands: 0 the gem store, 1 blood, 2 equipment,
// 3 valuable items, 4 back to the base camp.

#include <string>

#include "platform/state_report.h"
#include "tower/base_place.h"
#include "tower/traders_settings.h"

namespace bs {

class Peddler : public BasePlace, public StateReporter {
  public:
    Peddler(PlaceManager& manager, const TradersSettings& settings);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    void ReportState(StateBlock& block) const override;

    std::string npcImage = "Images/NPC/Peddler";

  private:
    void OnClickBuyGem();
    void OnClickBuyBlood();
    void OnClickBuyEquip();
    void OnClickBuyValuableItem();
    void OnClickExit();
};

}  // namespace bs
