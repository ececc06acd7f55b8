#pragma once
// The blacksmith at the base camp, who opens the power-up workshop (CyclopsManager).
// Commands: 0 power up, 1 back to the base camp. WorkshopPlace is the opening it shares with
// the cyclops of the tower.

#include <string>

#include "platform/state_report.h"
#include "tower/base_place.h"
#include "tower/traders_settings.h"

namespace bs {

class WorkshopPlace : public BasePlace, public StateReporter {
  public:
    WorkshopPlace(PlaceManager& manager, const TradersSettings& settings);

    void ClosePlace() override;
    void ReportState(StateBlock& block) const override;

    std::string npcImage;
    // The workshop's own backdrop; empty for the tower's room.
    std::string backdropImage;

  protected:
    // The standard opening without any change of music.
    void OpenWorkshop(StringKey speaker, StringKey line, bool inRoom);
};

class Blacksmith : public WorkshopPlace {
  public:
    Blacksmith(PlaceManager& manager, const TradersSettings& settings);

    void OnClick(int id) override;
    void OpenPlace() override;

  private:
    void OnClickPowerUp();
    void OnClickExit();
};

}  // namespace bs
