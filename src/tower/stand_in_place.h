#pragma once
// A place that is not built yet: it shows its name and offers the ways out it will have, and
// always a way back.

#include <optional>
#include <utility>
#include <vector>

#include "tower/base_place.h"

namespace bs {

class StandInPlace : public BasePlace {
  public:
    // A way out: the command's label and where it leads. `faded` moves through a transition.
    struct Way {
        int command;
        std::string label;
        int placeType;  // a SaveDataManager::PlaceType value
        bool faded = true;
    };

    StandInPlace(PlaceManager& manager, std::string name, std::vector<Way> ways);
    void OnClick(int index) override;

  private:
    std::vector<Way> ways_;
};

}  // namespace bs
