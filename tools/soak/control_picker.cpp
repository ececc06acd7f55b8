/*
 * Turns the controls on a screen into one random choice made in two draws. `Pick` takes the
 * filtered list from `Candidates`, gathers its distinct families with `FamilyOf`, draws a family
 * and then a control within it. Both draws come from the caller's generator, and the picker itself
 * keeps only the avoided ids.
 */
#include "soak/control_picker.h"

#include <algorithm>

namespace bs::soak {

ControlPicker::ControlPicker(std::vector<std::string> avoidedIds)
    : avoidedIds_(std::move(avoidedIds)) {}

std::vector<const ShownControl*> ControlPicker::Candidates(const ObservedState& state) const {
    // The result points at the state's controls instead of copying them, so it must not outlive
    // them.
    std::vector<const ShownControl*> candidates;
    for (const ShownControl& control : state.Controls()) {
        const bool pressable = control.pressable && control.kind != ControlKind::Slider;
        const bool avoided =
            std::find(avoidedIds_.begin(), avoidedIds_.end(), control.id) != avoidedIds_.end();
        // A control listed twice (two canvases) is one candidate, so it is not picked twice as
        // often as the others.
        const bool listed = std::any_of(candidates.begin(), candidates.end(),
                                        [&](const ShownControl* c) { return c->id == control.id; });
        // `listed` looks only at controls already accepted, so a copy that cannot be pressed does
        // not shut out a later one that can.
        if (pressable && !avoided && !listed) {
            candidates.push_back(&control);
        }
    }
    return candidates;
}

std::string_view ControlPicker::FamilyOf(std::string_view id) {
    // An id without a dot is its own family, so "menu" falls in with "menu.open".
    const std::size_t dot = id.rfind('.');
    return dot == std::string_view::npos ? id : id.substr(0, dot);
}

std::optional<std::string> ControlPicker::Pick(const ObservedState& state,
                                               SoakRandom& random) const {
    const std::vector<const ShownControl*> candidates = Candidates(state);
    if (candidates.empty()) {
        return std::nullopt;
    }
    std::vector<std::string_view> families;
    for (const ShownControl* control : candidates) {
        const std::string_view family = FamilyOf(control->id);
        if (std::find(families.begin(), families.end(), family) == families.end()) {
            families.push_back(family);
        }
    }
    // With twenty "menu.item" controls and one "place.command", each item has a chance of 1 in 40
    // and the command 1 in 2.
    const std::string_view family = families[random.Below(families.size())];
    std::vector<const ShownControl*> members;
    for (const ShownControl* control : candidates) {
        if (FamilyOf(control->id) == family) {
            members.push_back(control);
        }
    }
    return members[random.Below(members.size())]->id;
}

}  // namespace bs::soak
