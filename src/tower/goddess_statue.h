#pragma once
// The goddess statue: the knight prays and is healed by his morale's band; a knight whose
// morale has fallen to 0 is attacked by the statue instead. One prayer a visit. Commands:
// 0 pray, 1 leave.

#include "tower/room_place.h"
#include "tower/rooms_settings.h"

namespace bs {

class GoddessStatue : public RoomPlace {
  public:
    static constexpr int goddessStatueID = 701;
    static bool IsEnemyGoddessStatue(int id) { return id == goddessStatueID; }

    // What a prayer gives, by morale band.
    enum class Blessing {
        FullHealAndCure,  // 12 or more
        FullHeal,         // 8 to 11
        HalfHeal,         // 4 to 7
        None              // 3 or less
    };
    static Blessing BlessingFor(int moral);

    GoddessStatue(PlaceManager& manager, const RoomsSettings& settings);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    void ReportState(StateBlock& block) const override;

    int enemyID;
    std::string npcImage = "Images/NPC/GoddessStatue";

  private:
    void OnClick_00();
    void OnClick_01();
    Routine WaitIsActive();
    Routine EncountEnemy();
    Routine WaitPlayText();
};

}  // namespace bs
