#pragma once
// The second corridor of a floor, where the stairs up are. Commands: 0 go up, 1 search, 2 walk
// back.

#include <vector>

#include "data/scene_settings.h"
#include "tower/base_place.h"

namespace bs {

class TowerRoka2 : public BasePlace {
  public:
    TowerRoka2(PlaceManager& manager, const SceneSettings& settings);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override {}

    // The walking roll of this corridor (None lands in the first corridor).
    void MoveEvent();

    std::vector<OutSideEvents> outSideEventList;
    OutSideEvents outSideEvents;
    std::vector<OutSideEvents> moveEventList;
    OutSideEvents moveEvents;

  private:
    void OnClick_00();
    void OnClick_01();
    void OnClick_02();
    Routine ErGoUp();
    Routine ErSearch();
    Routine ErWalkBack();
};

}  // namespace bs
