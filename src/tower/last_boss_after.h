#pragma once
// The last boss's room after his fall: he asks why the knight climbed. Each of the three answers
// is kept in its own flag of the run, makes the ending due, and leads to the room's warp stone.
// Commands: 0, 1, 2 the answers.

#include <string>

#include "tower/room_place.h"

namespace bs {

class LastBossAfter : public RoomPlace {
  public:
    static constexpr int kAnswerCount = 3;

    explicit LastBossAfter(PlaceManager& manager);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    void ReportState(StateBlock& block) const override;

    std::string npcImage = "Images/NPC/LastBoss";

  private:
    // Answer `index` (0 to 2): its flag, the ending due, the boss's reply, then the warp stone.
    void Answer(int index);
    Routine GoToWarpStone();
    Routine WaitIsActive();
};

}  // namespace bs
