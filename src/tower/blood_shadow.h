#pragma once
// The blood shadow: the shadow of a dead man met in a corridor, who asks for blood by the
// knights order's level. Giving raises morale (or, three times in ten, he asks once more for
// half); attacking costs a point of morale and starts a battle; refusing angers him and he
// strikes first. Commands: 0 give blood, 1 attack, 2 refuse.

#include "tower/room_place.h"
#include "tower/rooms_settings.h"

namespace bs {

class BloodShadow : public RoomPlace {
  public:
    static constexpr int enemyShadowIdMin = 601;
    static constexpr int enemyShadowIdMax = 604;
    static bool IsEnemyShadow(int id) { return id > 600 && id <= enemyShadowIdMax; }
    // The chance in percent that a first gift is not enough.
    static constexpr float kAgainChance = 30;

    BloodShadow(PlaceManager& manager, const RoomsSettings& settings);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    // requestBlood x the order's level, truncated.
    int CalcBlood() const;
    // A uniform draw of 601 to 604.
    static int ChoiseShadow();

    void ReportState(StateBlock& block) const override;

    float requestBlood;
    bool isAgain = false;
    std::string npcImage = "Images/NPC/BloodShadow";

  private:
    int RequestedBlood() const;
    void OnClick_00();
    void OnClick_01();
    void OnClick_02();
    Routine ShowEncountEnemyText();
    Routine EncountEnemy(bool enemyFirst);
    Routine WaitPlayText();
};

}  // namespace bs
