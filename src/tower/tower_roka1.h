#pragma once
// The first corridor of a floor: where the knight arrives after climbing, and where the floor's
// one door is. Commands: 0 walk on, 1 open the door, 2 search, 3 go down.

#include <vector>

#include "data/scene_settings.h"
#include "tower/base_place.h"

namespace bs {

class TowerRoka1 : public BasePlace {
  public:
    TowerRoka1(PlaceManager& manager, const SceneSettings& settings);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override {}

    // The room behind the door for the current floor (chosen anew at every opening).
    InSideEvents ChooseRoom() const;
    // The room behind the door now: the one chosen at the opening while the knight is on that
    // floor, else one chosen for his floor (a walk or a battle may bring him into this corridor
    // without an opening); a boss floor's follows its warp stone as it stands.
    const InSideEvents& RoomBehindTheDoor();
    // The walking roll of this corridor (None lands in the second corridor).
    void MoveEvent();
    // The door's sign text: something stirs for a battle, the merchant, the inn and the smith.
    static StringKey DoorSign(InSideEventName room);

    std::vector<InSideEvents> inSideEventList;
    std::vector<InSideEvents> n5EventList;
    InSideEvents inSideEvents;
    std::vector<OutSideEvents> outSideEventList;
    OutSideEvents outSideEvents;
    std::vector<OutSideEvents> moveEventList;
    OutSideEvents moveEvents;

  private:
    void OnClick_00();
    void OnClick_01();
    void OnClick_02();
    void OnClick_03();
    Routine ErWalk();
    Routine ErDoor();
    Routine ErEnterRoom();
    Routine ErSearch();
    Routine ErGoDown();
    void InSideEvent();

    int roomFloor_ = 0;  // the floor inSideEvents was chosen for; 0 before any choice
};

}  // namespace bs
