#pragma once
// Floor 1, the base camp: to the knights' hall, the warp stone, the blacksmith and the peddler,
// or up into the tower.

#include "tower/base_place.h"

namespace bs {

class BaseCamp : public BasePlace {
  public:
    explicit BaseCamp(PlaceManager& manager);
    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override {}

  private:
    void OnClick_Start();
    Routine ErClimb();
};

}  // namespace bs
