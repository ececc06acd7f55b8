#pragma once
// The treasure chest room: the state of its trap game, which it saves itself. The game comes
// with the room; until then the room offers the way out.

#include <vector>

#include "tower/stand_in_place.h"

namespace bs {

class Treasure : public StandInPlace {
  public:
    explicit Treasure(PlaceManager& manager);

    int trapDifficulty = 0;
    std::vector<int> trapPanelList;
    std::vector<int> panelStatus;
    int score = 0;
    int successNumber = 0;
    int leftoverChance = 0;
    int eyeQuantity = 0;  // written with the state; the counts come from the items when read
    int keyQuantity = 0;
    bool useEye = false;
    bool useKey = false;
    bool endGame = false;
    int chestStatus = 0;
    int sceneStatus = 0;
    int saveChestEvent = 0;
};

}  // namespace bs
