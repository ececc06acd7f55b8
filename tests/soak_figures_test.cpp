// Where the soak says the game stood when it killed it.

#include <gtest/gtest.h>

#include "soak/soak_figures.h"

namespace bs::soak {
namespace {

// Checks two judgements made from a state block: which situation the game is in, and whether a
// place offers no way to go on. Both tests walk a table of small blocks, parse each one and
// compare the answer, with the case name shown on failure.
TEST(SoakSituation, ReadFromTheBlock) {
    struct Case {
        const char* name;
        const char* block;
        Situation situation;
    };
    // The battle block also has a menu line and must still read as a battle, so the enemy line
    // outranks the menu. Settings and status screen count as an open menu, told by the config line
    // and by the status.close button, while a menu.open button only means that the menu could be
    // opened.
    const Case cases[] = {
        {"the title", "scene: Title\nbutton: title.start | Start | on\n", Situation::Title},
        {"a place with the menu's button",
         "scene: Main\nfloor: 3\nbutton: menu.open | Items | on\n", Situation::AtRest},
        {"the menu", "scene: Main\nmenu: item\nfloor: 3\nbutton: menu.close | Close | on\n",
         Situation::MenuOpen},
        {"the settings", "scene: Main\nfloor: 3\nconfig: speed 1 | flash on\n",
         Situation::MenuOpen},
        {"the status screen", "scene: Main\nfloor: 3\nbutton: status.close | OK | on\n",
         Situation::MenuOpen},
        {"a dialog", "scene: Main\nfloor: 3\ndialog: Use a gem?\nbutton: dialog.yes | Yes | on\n",
         Situation::DialogOpen},
        {"a battle", "scene: Main\nfloor: 3\nenemy: 52 | 3/40\nmenu: item\n", Situation::InBattle},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto state = ObservedState::Parse(c.block, error);
        // A refused block has to stop the test here, since the next line dereferences the state.
        ASSERT_TRUE(state.has_value()) << error;
        EXPECT_EQ(ClassifySituation(*state), c.situation) << c.name;
    }
}

TEST(SoakSituation, APlaceWithNoWayOn) {
    struct Case {
        const char* name;
        const char* block;
        bool noWayOn;
    };
    // All three buttons are on, yet none of them leads anywhere: the window has no message waiting
    // and the others only open screens.
    const char* const stuck =
        "scene: Main\nplace: TowerRoka1\nfloor: 3\nbutton: message.window |  | on\n"
        "button: place.status | Lv 1 | on\nbutton: menu.open | Items | on\n";
    // A way on is a place.command that is on, a choice button, or the window when "next: shown" is
    // there; a command that is off counts as none. The battle block has no button at all and is
    // still false, because only a place at rest can be without a way on.
    const Case cases[] = {
        {"only the menu, the status and the window", stuck, true},
        {"a command on",
         "scene: Main\nplace: TowerRoka1\nfloor: 3\nbutton: place.command.0 | Walk On | on\n"
         "button: menu.open | Items | on\n",
         false},
        {"commands shown but off",
         "scene: Main\nplace: TowerRoka1\nfloor: 3\nbutton: place.command.0 | Walk On | off\n"
         "button: menu.open | Items | on\n",
         true},
        {"a message waiting for its tap",
         "scene: Main\nplace: Knight\nfloor: 1\nnext: shown\nbutton: message.window |  | on\n",
         false},
        {"a question's answers",
         "scene: Main\nplace: TowerRoka1\nfloor: 3\nbutton: choice.yes | Open | on\n", false},
        {"a battle", "scene: Main\nplace: TowerRoka1\nfloor: 3\nenemy: 2 | 5/28\n", false},
        {"the menu open",
         "scene: Main\nplace: TowerRoka1\nfloor: 3\nmenu: item\nbutton: menu.close | Close | "
         "on\n",
         false},
        {"the title", "scene: Title\nbutton: title.start | Start | on\n", false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto state = ObservedState::Parse(c.block, error);
        ASSERT_TRUE(state.has_value()) << error;
        EXPECT_EQ(LeavesNoWayOn(*state), c.noWayOn) << c.name;
    }
}

}  // namespace
}  // namespace bs::soak
