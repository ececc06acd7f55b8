#pragma once
// The knights' hall. Until the hall is built it offers the warehouse and the way to the base
// camp, and keeps the two flags the save holds for it.

#include "tower/stand_in_place.h"

namespace bs {

class Knight : public StandInPlace {
  public:
    explicit Knight(PlaceManager& manager);
    void OnClick(int id) override;

    bool isReturnAdventure = false;
    bool isOpenWarehouse = false;
};

}  // namespace bs
