/*
 * Turns one observed state into a list of readable problems, which stays empty when every value
 * shown is well formed and within its limits. CheckBounds runs the checks in a fixed order, and
 * the helpers append to the one list it returns, so a bad value doesn't hide later ones. Nothing
 * is kept between calls.
 */
#include "soak/state_bounds.h"

namespace bs::soak {
namespace {

// Both ends are allowed: with 0..12, 12 passes and 13 is reported. A key the state lacks adds no
// problem.
void CheckRange(const ObservedState& state, std::string_view key, long long low, long long high,
                std::vector<std::string>& problems) {
    const auto value = state.Value(key);
    if (!value) {
        return;
    }
    const auto number = ParseWholeNumber(*value);
    if (!number) {
        problems.push_back(std::string(key) + ": " + std::string(*value) +
                           " is not a whole number");
    } else if (*number < low || *number > high) {
        problems.push_back(std::string(key) + ": " + std::string(*value) + " is outside " +
                           std::to_string(low) + ".." + std::to_string(high));
    }
}

// The maximum is tested before the current value, so 0/0 is reported for its maximum, while 0/50
// passes and 51/50 fails.
void CheckHealth(std::string_view what, std::string_view text, std::vector<std::string>& problems) {
    const auto health = ParseRatio(text);
    if (!health) {
        problems.push_back(std::string(what) + ": " + std::string(text) + " is not cur/max");
    } else if (health->maximum <= 0) {
        problems.push_back(std::string(what) + ": " + std::string(text) +
                           " has no positive maximum");
    } else if (health->current < 0 || health->current > health->maximum) {
        problems.push_back(std::string(what) + ": " + std::string(text) +
                           " is outside 0 to its maximum");
    }
}

}  // namespace

// Blood, gems and the lowest floor keep the defaults of StateBounds.
StateBounds BoundsFromSettings(const SceneSettings& settings) {
    StateBounds bounds;
    bounds.maxFloor = settings.maxTowerFloor;
    bounds.minMorale = settings.minMoral;
    bounds.maxMorale = settings.maxMoral;
    return bounds;
}

std::vector<std::string> CheckBounds(const ObservedState& state, const StateBounds& bounds) {
    std::vector<std::string> problems;
    CheckRange(state, "blood", 0, bounds.maxBlood, problems);
    CheckRange(state, "gems", 0, bounds.maxGems, problems);
    CheckRange(state, "floor", bounds.minFloor, bounds.maxFloor, problems);
    CheckRange(state, "morale", bounds.minMorale, bounds.maxMorale, problems);
    if (const auto hp = state.Value("hp")) {
        CheckHealth("hp", *hp, problems);
    }
    if (const auto enemy = state.Value("enemy")) {
        // For "7 | 30/40" bar is 1, so "7" must be a whole number and the text from index 4,
        // "30/40", goes to CheckHealth.
        const std::size_t bar = enemy->find(" | ");
        if (bar == std::string_view::npos || !ParseWholeNumber(enemy->substr(0, bar))) {
            problems.push_back("enemy: " + std::string(*enemy) + " is not \"ID | cur/max\"");
        } else {
            CheckHealth("enemy", enemy->substr(bar + 3), problems);
        }
    }
    if (const auto statuses = state.List("statuses")) {
        for (const std::string& status : *statuses) {
            // Splitting at the last space lets a name contain spaces: "Deep Cut 3" gives 3.
            const std::size_t space = status.rfind(' ');
            // Without this test, npos + 1 would wrap to 0 and a bare "3" would pass as a count.
            const auto count = space == std::string::npos
                                   ? std::nullopt
                                   : ParseWholeNumber(std::string_view(status).substr(space + 1));
            if (!count || *count <= 0) {
                problems.push_back("statuses: \"" + status +
                                   "\" is not \"NAME COUNT\" (count > 0)");
            }
        }
    }
    return problems;
}

}  // namespace bs::soak
