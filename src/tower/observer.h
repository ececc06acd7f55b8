#pragma once
// The observer, the guardian at the end of the first corridor of every floor ending in 0 but the
// last, for as long as that floor's warp stone is locked. The knight fights it to pass, or turns
// back. Commands: 0 fight, 1 turn back.

#include "tower/room_place.h"

namespace bs {

class Observer : public RoomPlace {
  public:
    explicit Observer(PlaceManager& manager);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    // currentFloor / 10 + 900 (floor 10: 901; floor 190: 919).
    int GetEnemyID() const;
    static int EnemyIDFor(int floor) { return floor / 10 + 900; }

    void ReportState(StateBlock& block) const override;

    int enemyID = 0;  // not used: the enemy follows the floor
    std::string npcImage = "Images/NPC/Observer";

  private:
    void OnClick_00();
    void OnClick_01();
    Routine EncountEnemy(bool enemyFirst);
};

}  // namespace bs
