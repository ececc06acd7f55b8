#pragma once
// Where the game stood when the soak killed it, and the figures a soak prints at its end.

#include <array>
#include <iosfwd>
#include <string_view>

#include "soak/observed_state.h"

namespace bs::soak {

// What the game showed at a kill. The soak kills more often in the rarer situations, so that
// a battle, a dialog or a menu is cut short as often as a place is.
enum class Situation { Title, AtRest, InBattle, DialogOpen, MenuOpen };
inline constexpr int kSituationCount = 5;

// When a kill lands: with the game waiting for the next press, or right after a press with a
// few frames stepped (mid-transition, mid-typing, mid-save).
enum class KillMoment { BetweenPresses, MidPress };
inline constexpr int kKillMomentCount = 2;

// A battle shows its enemy; a dialog its "dialog:" line or "dialog." controls; a menu, the
// settings or the status screen their "menu:" or "config:" line or their close button; the title
// scene none of the run.
Situation ClassifySituation(const ObservedState& state);

// A place at rest (no battle, menu or dialog, no message waiting for its tap) in which nothing
// but the menu's button, the status button and the message window accepts a press: the player
// cannot go on, though a careless tap still lands somewhere.
bool LeavesNoWayOn(const ObservedState& state);
std::string_view SituationName(Situation situation);
std::string_view KillMomentName(KillMoment moment);

struct SoakFigures {
    long presses = 0;
    long kills = 0;
    std::array<long, kKillMomentCount> killsByMoment{};
    std::array<long, kSituationCount> killsBySituation{};
    long restarts = 0;
    long comparisons = 0;  // restarts whose first state was compared with the save
    long saveReads = 0;
    double virtualSeconds = 0.0;
    long failures = 0;
    long loggedErrors = 0;  // "[error]" lines the game logged, not failures by themselves
    long selfEnded = 0;     // times the game ended by itself with status 0
    long possessionGains = 0;
    long possessionLosses = 0;

    void CountKill(KillMoment moment, Situation situation);
    // One paragraph: presses, kills (by moment and situation), restarts, virtual hours, failures.
    void Print(std::ostream& out) const;
};

}  // namespace bs::soak
