#include "tower/warp_stone.h"

#include "run/save_data_manager.h"

namespace bs {

WarpStone::WarpStone(PlaceManager& manager)
    : StandInPlace(manager, "Warp stone",
                   {{4, "Back", static_cast<int>(SaveDataManager::PlaceType::BaseCamp), true}}) {
    FlagInit();
}

void WarpStone::FlagInit() {
    warpFlagList.assign(kFlagCount, 0);
    warpFlagList[0] = 1;
}

void WarpStone::SetFlag(int index) {
    if (index >= 0 && index < static_cast<int>(warpFlagList.size())) {
        warpFlagList[static_cast<std::size_t>(index)] = 1;
    }
}

}  // namespace bs
