#include "tower/indoor_place.h"

#include "tower/place_manager.h"
#include "tower/tower_roka1.h"

namespace bs {

IndoorPlace::IndoorPlace(PlaceManager& manager) : BasePlace(manager) {
    textData = UIButtonTextData{};
    commandStringList = {StringKey::SELECT_LEAVE};
}

void IndoorPlace::OpenPlace() {
    CountOpen();
    SetBackgroundImage(BG::TowerRoom);
    ClearNPC(false);
    UpdateText();
    // Entered without a fade the commands would otherwise stay as the last place left them.
    Manager().StartRoutine(WaitTextAndEnableButton());
}

void IndoorPlace::OnClick(int id) {
    if (id == 0) {
        Manager().PlaceChanger(*Manager().towerRoka1);
    }
}

}  // namespace bs
