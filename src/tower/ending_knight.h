#pragma once
// The ending at the base camp: while the ending is due, the camp hands over to the old knight,
// who greets the knight back from the top and, when asked to go on, tells what the climb has
// ended; then the staff roll plays. Command: 0 go on.

#include <string>

#include "tower/endroll.h"
#include "tower/room_place.h"

namespace bs {

struct SceneSettings;

class EndingKnight : public RoomPlace {
  public:
    // The staff roll's timings come from `settings`.
    EndingKnight(PlaceManager& manager, const SceneSettings& settings);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    void ReportState(StateBlock& block) const override;

    std::string npcImage = "Images/NPC/EndingKnight";
    Endroll endRoll;

  private:
    void OnClick_00();
    Routine GoToEndRoll();
    Routine WaitIsActive();
};

}  // namespace bs
