#pragma once
// The warp stone: its 21 unlock flags (entry i stands for floor 10 x i, entry 0 for floor 1),
// saved with the game, and its panel of destinations with the warp and leave buttons, each
// usable once per visit. The place's own commands do nothing.

#include <memory>
#include <vector>

#include "tower/base_place.h"
#include "tower/warp_button.h"

namespace bs {

class WarpStone : public BasePlace {
  public:
    static constexpr int kFlagCount = 21;

    // `floors`: one destination per flag, in flag order.
    WarpStone(PlaceManager& manager, const std::vector<int>& floors);

    void OnClick(int) override {}
    void OpenPlace() override;
    void ClosePlace() override;

    // Only floor 1 unlocked.
    void FlagInit();
    void SetFlag(int index);
    // Whether the current floor ends in 0 and its entry is unlocked.
    bool CheckWarpFlag() const;
    void GoToSpecifiedFloor();
    void MoveFloor(bool isSuccess);
    void LeavePlace();
    void ButtonInit();
    bool IsDisableButton() const { return isDisableButton; }
    void SetDisableButton(bool value) { isDisableButton = value; }
    // A destination button was chosen.
    void Choose(WarpButton* button);

    std::vector<int> warpFlagList;
    std::vector<std::unique_ptr<WarpButton>> warpButtonList;
    WarpButton* currentSelectedWarpButton = nullptr;
    bool isDisableButton = false;

  private:
    void Build();

    std::shared_ptr<ui::Panel> warpButtonUI_;
    std::shared_ptr<ui::Button> warp_;
    std::shared_ptr<ui::Button> leave_;
};

}  // namespace bs
