// The bounds the soak holds every state block to.

#include <gtest/gtest.h>

#include "soak/state_bounds.h"

namespace bs::soak {
namespace {

TEST(SoakStateBounds, EachValueAtAndPastItsBounds) {
    struct Case {
        const char* line;
        bool holds;
    };
    const Case cases[] = {
        {"blood: 0", true},
        {"blood: 9999999", true},
        {"blood: 10000000", false},
        {"blood: -1", false},
        {"gems: 9999", true},
        {"gems: 10000", false},
        {"gems: -3", false},
        {"floor: 1", true},
        {"floor: 200", true},
        {"floor: 0", false},
        {"floor: 201", false},
        {"morale: 0", true},
        {"morale: 12", true},
        {"morale: 13", false},
        {"morale: -1", false},
        {"hp: 0/120", true},
        {"hp: 120/120", true},
        {"hp: 121/120", false},
        {"hp: -1/120", false},
        {"hp: 0/0", false},
        {"hp: 50", false},
        {"enemy: 700 | 0/30", true},
        {"enemy: 700 | 31/30", false},
        {"enemy: 700", false},
        {"floor: 1.5", false},
        {"statuses: none", true},
        {"statuses: poison 3,curse 1", true},
        {"statuses: poison 0", false},
        {"statuses: poison", false},
        // Lines the bounds do not know are left alone.
        {"stats: 12 10 9 6 6 4", true},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto state =
            ObservedState::Parse(std::string("scene: Main\n") + c.line + "\n", error);
        ASSERT_TRUE(state.has_value()) << error;
        const std::vector<std::string> problems = CheckBounds(*state, StateBounds{});
        EXPECT_EQ(problems.empty(), c.holds) << c.line;
    }
}

// The morale and floor caps are the game's scene settings, not the soak's.
TEST(SoakStateBounds, CapsComeFromTheSceneSettings) {
    // The corridor tables this file lacks are reported and keep their defaults; the caps read.
    std::vector<std::string> problems;
    const SceneSettings settings = ParseSceneSettings(
        R"({"tower": {"maxTowerFloor": 60, "moral": {"default": 5, "min": 2, "max": 20}}})",
        problems);
    const StateBounds bounds = BoundsFromSettings(settings);
    struct Case {
        const char* line;
        bool holds;
    };
    const Case cases[] = {
        {"morale: 20", true}, {"morale: 21", false}, {"morale: 2", true},
        {"morale: 1", false}, {"floor: 60", true},   {"floor: 61", false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto state = ObservedState::Parse(std::string(c.line) + "\n", error);
        EXPECT_EQ(CheckBounds(*state, bounds).empty(), c.holds) << c.line;
    }
}

}  // namespace
}  // namespace bs::soak
