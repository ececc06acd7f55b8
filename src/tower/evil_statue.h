#pragma once
// The evil statue: a bargain that raises all six base statistics and ten levels for blood, at
// the cost of morale. One bargain a visit; the menu stays shut while the statue is the current
// place. Commands: 0 accept the bargain, 1 leave.

#include "tower/room_place.h"
#include "tower/rooms_settings.h"

namespace bs {

class EvilStatue : public RoomPlace {
  public:
    static constexpr int kLevelsGained = 10;

    // Why a bargain is refused, if it is.
    enum class Refusal { None, NotEnoughMoral, NotEnoughBlood };

    EvilStatue(PlaceManager& manager, const RoomsSettings& settings);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    // needBloodMagnification x the six base statistics' total x the level, truncated.
    int Price() const;
    Refusal CheckBargain() const;
    // The seconds after which the morale sound accompanies the morale text: two pauses and the
    // typing of the two texts before it.
    static double MoralDownSoundDelay(const std::string& first, const std::string& second,
                                      double playInterval, double playSpeed);

    void ReportState(StateBlock& block) const override;

    int upStatus;
    int downMoral;
    float needBloodMagnification;
    std::string npcImage = "Images/NPC/EvilStatue";

  private:
    void OnClick_00();
    void OnClick_01();
    Routine WaitIsActive();
    Routine WaitPlayText();
    Routine PlayMoralDownAfter(double seconds);
};

}  // namespace bs
