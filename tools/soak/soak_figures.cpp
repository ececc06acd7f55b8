/*
 * Turns one observed screen into a situation, and tallies kills by situation and by moment for the
 * closing report. The soak classifies the state before a kill, uses the result to weigh how likely
 * the kill is, and then hands it to CountKill. The no-way-on check builds on the same
 * classification, so changing the classes also changes which places are examined for being stuck.
 * The printed lists walk the enumerators by number and take their words from the name functions.
 */
#include "soak/soak_figures.h"

#include <cstdio>
#include <ostream>

#include "soak/save_comparison.h"

namespace bs::soak {

Situation ClassifySituation(const ObservedState& state) {
    // The title test comes first, so settings or a dialog opened on the title still count as the
    // title. Battle comes next and wins over a dialog or menu shown during it.
    if (!ShowsComparedField(state)) {
        return Situation::Title;
    }
    if (state.Has("enemy")) {
        return Situation::InBattle;
    }
    if (state.Has("dialog") || state.ShowsControlOf("dialog.")) {
        return Situation::DialogOpen;
    }
    // The menu's own button (menu.open) is shown in every place; an open menu, the settings or
    // the status screen show a line of their own or their close button.
    if (state.Has("menu") || state.Has("config") || state.ShowsControlOf("menu.close") ||
        state.ShowsControlOf("config.close") || state.ShowsControlOf("status.close")) {
        return Situation::MenuOpen;
    }
    return Situation::AtRest;
}

bool LeavesNoWayOn(const ObservedState& state) {
    if (ClassifySituation(state) != Situation::AtRest || state.Scene() != "Main" ||
        !state.Has("place") || state.Value("next") == "shown") {
        return false;
    }
    // One pressable control beyond these three is enough to go on. A place showing only menu.open
    // and a disabled control returns true.
    for (const ShownControl& control : state.Controls()) {
        if (control.pressable && control.id != "menu.open" && control.id != "place.status" &&
            control.id != "message.window") {
            return false;
        }
    }
    return true;
}

std::string_view SituationName(Situation situation) {
    switch (situation) {
        case Situation::Title:
            return "on the title";
        case Situation::AtRest:
            return "in a place";
        case Situation::InBattle:
            return "in battle";
        case Situation::DialogOpen:
            return "with a dialog open";
        case Situation::MenuOpen:
            return "with a menu open";
    }
    return "?";
}

std::string_view KillMomentName(KillMoment moment) {
    switch (moment) {
        case KillMoment::BetweenPresses:
            return "between presses";
        case KillMoment::MidPress:
            return "mid-press";
    }
    return "?";
}

// Each kill raises one cell in both arrays, so either array sums to kills. The enumerator is the
// index: a new one needs its count constant raised too, or the write runs past the array.
void SoakFigures::CountKill(KillMoment moment, Situation situation) {
    ++kills;
    ++killsByMoment[static_cast<std::size_t>(moment)];
    ++killsBySituation[static_cast<std::size_t>(situation)];
}

void SoakFigures::Print(std::ostream& out) const {
    char hours[32];
    std::snprintf(hours, sizeof hours, "%.2f", virtualSeconds / 3600.0);
    out << "soak figures:\n"
        << "  presses           " << presses << '\n'
        << "  kills             " << kills << " (";
    for (int i = 0; i < kKillMomentCount; ++i) {
        out << (i ? ", " : "") << killsByMoment[static_cast<std::size_t>(i)] << ' '
            << KillMomentName(static_cast<KillMoment>(i));
    }
    out << "; ";
    for (int i = 0; i < kSituationCount; ++i) {
        out << (i ? ", " : "") << killsBySituation[static_cast<std::size_t>(i)] << ' '
            << SituationName(static_cast<Situation>(i));
    }
    out << ")\n"
        << "  restarts          " << restarts << " (" << comparisons << " compared with the save)\n"
        << "  save reads        " << saveReads << '\n'
        << "  virtual hours     " << hours << '\n'
        << "  possessions       " << possessionGains << " gained, " << possessionLosses << " lost\n"
        << "  logged errors     " << loggedErrors << '\n'
        << "  ended by itself   " << selfEnded << '\n'
        << "  failures          " << failures << '\n';
}

}  // namespace bs::soak
