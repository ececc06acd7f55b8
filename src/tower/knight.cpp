#include "tower/knight.h"

#include "run/save_data_manager.h"

namespace bs {
namespace {

using PT = SaveDataManager::PlaceType;

}  // namespace

Knight::Knight(PlaceManager& manager)
    : StandInPlace(manager, "Knights' hall",
                   {{0, "Warehouse", static_cast<int>(PT::Storage), false},
                    {4, "Leave for the tower", static_cast<int>(PT::BaseCamp), true}}) {}

void Knight::OnClick(int index) {
    if (index == 0) {
        isOpenWarehouse = true;
    } else if (index == 4) {
        isReturnAdventure = true;
    }
    StandInPlace::OnClick(index);
}

}  // namespace bs
