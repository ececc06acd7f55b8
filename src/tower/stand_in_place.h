#pragma once
// A place that is not built yet: a plain room with its name and its ways out, always a way
// back, so that the tower can be climbed end to end. Each is replaced by the real place.

#include <optional>
#include <string>
#include <vector>

#include "tower/base_place.h"

namespace bs {

class StandInPlace : public BasePlace {
  public:
    enum class Exit {
        Room,     // the door, ROOM_LEAVE and a faded move to the first corridor
        Faded,    // a faded move to `placeType`
        Direct,   // at once to `placeType`
        Previous  // a faded move back to where the knight came from (the first corridor if none)
    };
    struct Way {
        int command;
        StringKey label;
        Exit exit;
        int placeType = 0;  // a SaveDataManager::PlaceType value, for Faded and Direct
    };

    StandInPlace(PlaceManager& manager, StringKey speaker, std::string npcPicture, BG bg,
                 bool inRoom, std::vector<Way> ways);
    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

  private:
    StringKey speaker_;
    std::string npcPicture_;
    BG bg_;
    bool inRoom_;
    std::vector<Way> ways_;
};

}  // namespace bs
