#include "tower/treasure.h"

namespace bs {

Treasure::Treasure(PlaceManager& manager)
    : StandInPlace(manager, StringKey::NPCNAME_TRESUREBOX, "", BG::TowerRoom, true,
                   {{4, StringKey::SELECT_LEAVE, Exit::Previous}}) {}

}  // namespace bs
