/*
 * Runs a place from a table of ways. OpenPlace turns each way into a button label, and OnClick
 * searches the same table for the pressed command and carries out its exit.
 */
#include "tower/stand_in_place.h"

#include "run/save_data_manager.h"
#include "tower/place_manager.h"
#include "tower/tower_roka1.h"

namespace bs {

StandInPlace::StandInPlace(PlaceManager& manager, StringKey speaker, std::string npcPicture, BG bg,
                           bool inRoom, std::vector<Way> ways)
    : BasePlace(manager),
      speaker_(speaker),
      npcPicture_(std::move(npcPicture)),
      bg_(bg),
      inRoom_(inRoom),
      ways_(std::move(ways)) {}

void StandInPlace::OpenPlace() {
    UIButtonTextData labels{};
    for (const Way& way : ways_) {
        // The command is used as an index, so it must lie within the label table. Commands without
        // a way keep an empty-initialised label.
        labels[static_cast<std::size_t>(way.command)] = Text(way.label);
    }
    textData = labels;
    OpenPlaceDetail(std::nullopt, speaker_, std::vector<std::string>{}, bg_, npcPicture_, inRoom_);
}

void StandInPlace::ClosePlace() {
    ClearNPC(!npcPicture_.empty());
}

void StandInPlace::OnClick(int id) {
    // Every exit returns, so the first way with a matching command wins; an id without a way does
    // nothing.
    for (const Way& way : ways_) {
        if (way.command != id) {
            continue;
        }
        PlaceManager& places = Manager();
        // Looked up for every exit, but used only by Faded and Direct; a null result makes their
        // press do nothing.
        BasePlace* next = SaveDataManager::GetBasePlace(
            places, static_cast<SaveDataManager::PlaceType>(way.placeType));
        switch (way.exit) {
            case Exit::Room:
                OnClickExitFromRoom();
                return;
            case Exit::Previous:
                // Excluding this place keeps the way back from leading to the place the knight is
                // already in.
                next = places.prevPlace != nullptr && places.prevPlace != this ? places.prevPlace
                                                                               : places.towerRoka1;
                places.PlaceChanger(*next);
                return;
            case Exit::Faded:
                if (next != nullptr) {
                    places.PlaceChanger(*next);
                }
                return;
            case Exit::Direct:
                if (next != nullptr) {
                    places.PlaceChangeNoTransition(*next);
                }
                return;
        }
    }
}

}  // namespace bs
