#pragma once
// The warehouse keeper in the knights' hall: hand pieces over, take them back, buy back the
// relics of fallen knights, buy one more page of the warehouse, or go back to the hall.

#include <memory>

#include "platform/routine.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "tower/base_place.h"

namespace bs {

class StorageMan : public BasePlace, public StateReporter {
  public:
    explicit StorageMan(PlaceManager& manager);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;
    void OnClick_00();
    void OnClick_01();
    void OnClick_02();
    void OnClick_03();
    void OnClick_04();

    // The next page's price in gems: 50 for the first page bought, 25 more for each after.
    int GetPriceExpandStorage() const;
    static int PriceForLevel(int expandLevel) { return expandLevel * 25 + 50; }
    void ConfirmExpand();
    Routine ConfirmExpandWait();
    void OnClickExecuteExpand();
    void OnClickCancelExpand();
    void UpdateDisableExpandButtun();
    void HideDisableExpandButton();
    // Covers the relic command while no knight has fallen.
    void SetDeadGreyOut(bool shown);
    // The relic command's cover as the order's fallen knights have it.
    void UpdateRelicCover();
    Routine WaitIsActive();

    void ReportState(StateBlock& block) const override;

    std::string npcImage = "Images/NPC/WarehouseKeeper";

  private:
    std::shared_ptr<ui::Panel> Cover(int command, const char* id);

    std::shared_ptr<ui::Panel> deadGreyout_;
    std::shared_ptr<ui::Panel> disableExpandButtonPanel_;
};

}  // namespace bs
