#pragma once
// What a careless player presses next: any shown control that accepts a press (a button or a
// check box shown "on"), all equally likely. Sliders are dragged, not pressed, so they are left
// alone.

#include <optional>
#include <string>
#include <vector>

#include "soak/observed_state.h"
#include "soak/soak_random.h"

namespace bs::soak {

class ControlPicker {
  public:
    // Controls with these ids are never pressed (a control that leaves the game for a web page,
    // say).
    explicit ControlPicker(std::vector<std::string> avoidedIds = {});

    // The controls it may press, in the order shown.
    std::vector<const ShownControl*> Candidates(const ObservedState& state) const;
    // The id of the control to press; none when nothing accepts a press.
    std::optional<std::string> Pick(const ObservedState& state, SoakRandom& random) const;

  private:
    std::vector<std::string> avoidedIds_;
};

}  // namespace bs::soak
