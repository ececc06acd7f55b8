#include "soak/control_picker.h"

#include <algorithm>

namespace bs::soak {

ControlPicker::ControlPicker(std::vector<std::string> avoidedIds)
    : avoidedIds_(std::move(avoidedIds)) {}

std::vector<const ShownControl*> ControlPicker::Candidates(const ObservedState& state) const {
    std::vector<const ShownControl*> candidates;
    for (const ShownControl& control : state.Controls()) {
        const bool pressable = control.pressable && control.kind != ControlKind::Slider;
        const bool avoided =
            std::find(avoidedIds_.begin(), avoidedIds_.end(), control.id) != avoidedIds_.end();
        // A control listed twice (two canvases) is one candidate, so it is not picked twice as
        // often as the others.
        const bool listed = std::any_of(candidates.begin(), candidates.end(),
                                        [&](const ShownControl* c) { return c->id == control.id; });
        if (pressable && !avoided && !listed) {
            candidates.push_back(&control);
        }
    }
    return candidates;
}

std::optional<std::string> ControlPicker::Pick(const ObservedState& state,
                                               SoakRandom& random) const {
    const std::vector<const ShownControl*> candidates = Candidates(state);
    if (candidates.empty()) {
        return std::nullopt;
    }
    return candidates[random.Below(candidates.size())]->id;
}

}  // namespace bs::soak
