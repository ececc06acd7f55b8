/*
 * Opens the equipment power-up from a tower room. OpenPlace passes its name and greeting to the
 * shared OpenWorkshop, and presses count only while isActiveCommand is set; without a workshop
 * manager, command 0 does nothing.
 */
#include "tower/cyclops.h"

#include "character/cyclops_manager.h"

namespace bs {

Cyclops::Cyclops(PlaceManager& manager, const TradersSettings& settings)
    : WorkshopPlace(manager, settings) {
    npcImage = "Images/NPC/Cyclops";
}

void Cyclops::OpenPlace() {
    OpenWorkshop(StringKey::CYCLOPS_NAME, StringKey::CYCLOPS_TALK01, true);
}

void Cyclops::OnClick(int id) {
    if (!isActiveCommand) {
        return;
    }
    if (id == 0) {
        OnClickStart();
    } else if (id == 1) {
        OnClickExitFromRoom();
    }
}

void Cyclops::OnClickStart() {
    if (CyclopsManager* workshop = CyclopsManager::Inst()) {
        workshop->OpenSelectEquip();
    }
}

}  // namespace bs
