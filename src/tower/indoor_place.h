#pragma once
// A plain empty room: command 0 leads back to the first corridor.

#include "tower/base_place.h"

namespace bs {

class IndoorPlace : public BasePlace {
  public:
    explicit IndoorPlace(PlaceManager& manager);
    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override {}
};

}  // namespace bs
