#include "tower/knight.h"

#include "run/save_data_manager.h"

namespace bs {
namespace {

using PT = SaveDataManager::PlaceType;

}  // namespace

Knight::Knight(PlaceManager& manager)
    : StandInPlace(manager, StringKey::NPCNAME_KNIGHT, "Images/NPC/Knight", BG::BaseCamp, false,
                   {{0, StringKey::KNIGHT_SELECT_1, Exit::Direct, static_cast<int>(PT::Storage)},
                    {4, StringKey::KNIGHT_SELECT_5, Exit::Faded, static_cast<int>(PT::BaseCamp)}}) {
}

void Knight::OnClick(int id) {
    if (id == 0) {
        isOpenWarehouse = true;
    } else if (id == 4) {
        isReturnAdventure = true;
    }
    StandInPlace::OnClick(id);
}

}  // namespace bs
