#pragma once
// The hunter, met in either corridor: he lets a living knight pass or fight him, and attacks a
// dead man (a knight revived at game over) at once. Commands: 0 pass, 1 fight.

#include <memory>

#include "platform/ui/element.h"
#include "tower/room_place.h"
#include "tower/rooms_settings.h"

namespace bs {

class Hunter : public RoomPlace {
  public:
    static constexpr int hunterID = 600;
    static bool IsEnemyHunter(int id) { return id == hunterID; }

    Hunter(PlaceManager& manager, const RoomsSettings& settings);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    int EnemyID() const { return enemyID; }

    void ReportState(StateBlock& block) const override;

    int enemyID;
    std::string npcImage = "Images/NPC/Hunter";
    // Blocks the commands while he attacks a dead man.
    std::shared_ptr<ui::Panel> dummyCommandCover;

  private:
    void OnClick_00();
    void OnClick_01();
    Routine EncountHunter();
    Routine EncountEnemy(bool enemyFirst);
};

}  // namespace bs
