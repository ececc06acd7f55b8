#include "tower/treasure.h"

#include "run/save_data_manager.h"

namespace bs {

Treasure::Treasure(PlaceManager& manager)
    : StandInPlace(manager, "Treasure chest",
                   {{4, "Back", static_cast<int>(SaveDataManager::PlaceType::TowerRoka2), true}}) {}

}  // namespace bs
