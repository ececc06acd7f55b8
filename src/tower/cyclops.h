#pragma once
// The cyclops: a smith in a room of the tower who opens the same power-up workshop as the
// blacksmith. Commands: 0 power up, 1 leave the room.

#include "tower/blacksmith.h"

namespace bs {

class Cyclops : public WorkshopPlace {
  public:
    Cyclops(PlaceManager& manager, const TradersSettings& settings);

    void OnClick(int id) override;
    void OpenPlace() override;

  private:
    void OnClickStart();
};

}  // namespace bs
