#pragma once
// What a careless player presses next: any shown control that accepts a press (a button or a
// check box shown "on"). Sliders are dragged, not pressed, so they are left alone.
//
// He taps a part of the screen, then a control in it: the controls are grouped by their id less
// its last part (the family: "menu.item.3" is of "menu.item", "place.command.0" of
// "place.command", "menu.open" of "menu"), each family shown is equally likely, and so is each
// control within it. Picked one by one instead, a long list (twenty items, a warehouse page)
// would hold the player in its screen for most of the run.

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
    // The family of a control id.
    static std::string_view FamilyOf(std::string_view id);
    // The id of the control to press; none when nothing accepts a press.
    std::optional<std::string> Pick(const ObservedState& state, SoakRandom& random) const;

  private:
    std::vector<std::string> avoidedIds_;
};

}  // namespace bs::soak
