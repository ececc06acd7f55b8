// The simulated players at a treasure chest: open it, and play its trap game with the controls a
// person has (the eye first, the key for a last pick), uncovering panels whose numbers nobody
// can see; what the chest really is stays unknown until it is opened.

#include "balance/player_policy.h"

namespace bs::balance {

namespace {

// A figure of the trap line ("target 31 | score 12 | missing 19 | picks 3"); -1 when absent.
int TrapFigure(const std::string& trap, const std::string& name) {
    const std::size_t at = trap.find(name + " ");
    return at == std::string::npos ? -1 : LeadingInt(trap.substr(at + name.size() + 1));
}

}  // namespace

std::string PlayerPolicy::AtTreasure(const PlayerView& view) {
    if (view.Value("next") == "shown" && view.IsOn("message.window")) {
        return "tap";
    }
    if (view.IsOn("treasure.open")) {
        // The chest may hide a mimic: a careful knight opens it only with half his health.
        if (!Careful() || view.HealthFraction() >= 0.5) {
            return "click treasure.open";
        }
        return view.IsOn("treasure.leave") ? "click treasure.leave" : "";
    }
    const bool ended = view.Value("treasure").find("ended") != std::string::npos;
    if (view.Has("treasure.board") && !ended) {
        // The eye shows the poison panel, so every later pick is safe.
        if (view.IsOn("treasure.eye")) {
            return "click treasure.eye";
        }
        const std::string trap = view.Value("treasure.trap");
        if (TrapFigure(trap, "picks") == 1 && TrapFigure(trap, "missing") > 0 &&
            view.IsOn("treasure.key")) {
            return "click treasure.key";
        }
        for (int panel = 0; panel < 16; ++panel) {
            const std::string id = "treasure.panel." + std::to_string(panel);
            if (view.IsOn(id)) {
                return "click " + id;
            }
        }
    }
    // Poisoned or blown up, the chest is left; a won chest hands its loot over and leaves alone.
    return view.IsOn("treasure.leave") ? "click treasure.leave" : "";
}

}  // namespace bs::balance
