#include "tower/stand_in_place.h"

#include "run/save_data_manager.h"
#include "tower/place_manager.h"

namespace bs {

StandInPlace::StandInPlace(PlaceManager& manager, std::string name, std::vector<Way> ways)
    : BasePlace(manager, std::move(name)), ways_(std::move(ways)) {
    for (const Way& way : ways_) {
        labels_[static_cast<std::size_t>(way.command)] = way.label;
    }
}

void StandInPlace::OnClick(int index) {
    for (const Way& way : ways_) {
        if (way.command != index) {
            continue;
        }
        BasePlace* next = SaveDataManager::GetBasePlace(
            Manager(), static_cast<SaveDataManager::PlaceType>(way.placeType));
        if (next == nullptr) {
            return;
        }
        if (way.faded) {
            Manager().PlaceChanger(*next);
        } else {
            Manager().PlaceChangeNoTransition(*next);
        }
        return;
    }
}

}  // namespace bs
