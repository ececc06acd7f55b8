#pragma once
// The warp stone: its 21 unlock flags (entry i stands for floor 10 x i, entry 0 for floor 1).
// The destination buttons come with the base camp.

#include <vector>

#include "tower/stand_in_place.h"

namespace bs {

class WarpStone : public StandInPlace {
  public:
    static constexpr int kFlagCount = 21;

    explicit WarpStone(PlaceManager& manager);
    // Only floor 1 unlocked.
    void FlagInit();
    void SetFlag(int index);

    std::vector<int> warpFlagList;
};

}  // namespace bs
