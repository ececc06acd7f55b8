// What the simulated player reads off the state block.

#include <gtest/gtest.h>

#include "balance/balance_options.h"
#include "balance/balance_screens.h"
#include "balance/player_view.h"

namespace bs::balance {
namespace {

using testing::Screen;

// Each row pairs a list as the screen prints it with the ids expected back, in order and with
// duplicates kept: "1,2,1,8" gives 1, 2, 1, 8. A level after a colon is dropped, so "9010:3" gives
// 9010.
TEST(BalanceView, IdListsReadEveryShownForm) {
    struct Case {
        const char* name;
        std::string text;
        // When true, a "-" slot becomes 0, so an id's index is still its slot number; when false,
        // the slot is left out and later ids move up.
        bool keepEmpty;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"none", "none", false, {}},
        {"empty", "", false, {}},
        {"items", "1,2,1,8", false, {1, 2, 1, 8}},
        {"equipment with levels", "1010:0,9010:3", false, {1010, 9010}},
        {"worn slots keep their places", "1010:0,-,-,12010:1", true, {1010, 0, 0, 12010}},
        {"worn slots skipped", "1010:0,-,12010:1", false, {1010, 12010}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdList(c.text, c.keepEmpty), c.ids) << c.name;
    }
}

TEST(BalanceView, ReadsTheKnightTheBattleAndTheButtons) {
    // Screen splits each line at its first ": " only, so the " | " parts reach PlayerView whole.
    const PlayerView view(Screen({
        "place: TowerRoka1",
        "floor: 37",
        "blood: 1234",
        "gems: 9",
        "hp: 57/130",
        "statuses: poison 3, curse 2",
        "button: place.status | Lv 12 | on",
        "button: battle.command.4 | Flee | 54% chance | off",
        "button: message.window |  | on",
        "enemy: 31 | 40/200",
        "turn: 4 | knight | charging 1",
        "worn: 1010:0,-,-,-,-,-,-,15010:0",
    }));
    EXPECT_EQ(view.Floor(), 37);
    EXPECT_EQ(view.Blood(), 1234);
    EXPECT_EQ(view.Gems(), 9);
    EXPECT_EQ(view.Health(), std::make_pair(57, 130));
    // No line states the level by itself; 12 comes from the place.status label, "Lv 12".
    EXPECT_EQ(view.Level(), 12);
    EXPECT_TRUE(view.InBattle());
    EXPECT_EQ(view.EnemyId(), 31);
    EXPECT_EQ(view.Turn(), 4);
    EXPECT_TRUE(view.IsKnightsTurn());
    EXPECT_TRUE(view.HasStatus("curse"));
    EXPECT_FALSE(view.HasStatus("bleed"));
    // A label may itself hold the separator; the state is the last part.
    EXPECT_EQ(view.Label("battle.command.4"), "Flee | 54% chance");
    EXPECT_FALSE(view.IsOn("battle.command.4"));
    EXPECT_TRUE(view.IsOn("message.window"));
    // One id, six dashes and one id make eight slots, so the last id must be at index 7.
    EXPECT_EQ(view.Worn().size(), 8u);
    EXPECT_EQ(view.Worn()[7], 15010);
}

TEST(BalanceView, AnEmptyScreenReadsAsNothing) {
    const PlayerView view(Screen({"scene: Title"}));
    // With no hp line the maximum reads 1, not 0, so dividing health by it stays defined.
    EXPECT_EQ(view.Health(), std::make_pair(0, 1));
    EXPECT_EQ(view.Level(), 0);
    EXPECT_FALSE(view.InBattle());
    EXPECT_EQ(view.Turn(), -1);
    EXPECT_FALSE(view.HasAnyStatus());
}

TEST(BalanceOptions, RefusesWhatItCannotRun) {
    struct Case {
        std::vector<std::string> arguments;
        // True when parsing must report no errors.
        bool ok;
    };
    const Case cases[] = {
        {{"--policy", "all", "--seeds", "200", "--commands", "150000"}, true},
        {{"--policy", "careful,spender"}, true},
        {{"--policy", "timid"}, false},
        {{"--seeds", "0"}, false},
        {{"--jobs", "-3"}, false},
        {{"--commands", "12x"}, false},
        {{"--seeds"}, false},
        {{"--frobnicate", "1"}, false},
    };
    for (const Case& c : cases) {
        const ParsedBalanceOptions parsed = ParseBalanceOptions(c.arguments);
        // The failure message reads arguments[0], so a row needs at least one argument.
        EXPECT_EQ(parsed.errors.empty(), c.ok) << c.arguments[0] << ' ' << c.arguments.size();
    }
    // The single word "all" must expand to three separate policies.
    const BalanceOptions all = ParseBalanceOptions({"--policy", "all"}).options;
    EXPECT_EQ(all.policies.size(), 3u);
}

}  // namespace
}  // namespace bs::balance
