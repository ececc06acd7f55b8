// What the terminal game reads off a few screens of a real new game: the status line and the
// numbered choices, by their labels, with no ids among them.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "app/terminal/terminal_screen.h"
#include "app/terminal/terminal_view.h"
#include "terminal/terminal_world.h"

namespace bs {
namespace {

class TerminalScreensTest : public test::TerminalWorld {
  protected:
    std::string StatusAndChoices() {
        const terminal::Screen screen = terminal::ReadScreen(world.engine());
        const terminal::View view(false);
        return (screen.status ? view.StatusLine(*screen.status) : "(no status)") + "\n" +
               view.ChoiceLines(screen.choices);
    }
};

TEST_F(TerminalScreensTest, StatusLineAndChoicesOfTheFirstScreens) {
    struct Case {
        const char* name;
        const char* way;       // script commands from the screen before
        const char* expected;  // a pattern for the whole status line and choices
    };
    // Where content decides (the starting pack, the enemy met), the pattern leaves it open.
    const Case cases[] = {
        {"title", "", R"(\(no status\)
  1\. Start
  2\. How to Play
  3\. Options
  4\. Info
)"},
        {"hall", "click tutorial.confirm.no\nidle\n",
         R"(Floor 1 \| HP 120/120 \| Blood 300 \| Gems 100
  1\. Lv 1
  2\. Warehouse
  3\. Report
  4\. Bestiary
  5\. Retire
  6\. Depart
  7\. Items
)"},
        // The hall's commands stay on screen under the menu, but do nothing there: not offered.
        {"items menu", "click menu.open\nidle\n", R"(Floor 1 \| HP 120/120 \| Blood 300 \| Gems 100
  1\. Items
  2\. Valuables
  3\. Materials I
  4\. Materials II
(  \d+\. .+
)*  \d+\. Use
  \d+\. Discard
  \d+\. Items
  \d+\. Equipment
  \d+\. Status
  \d+\. Settings
  \d+\. Close
)"},
        {"corridor", "click menu.close\nidle\npress 4\nidle\npress 4\nidle\n",
         R"(Floor 2 \| HP 120/120 \| Blood 300 \| Gems 100
  1\. Lv 1
  2\. Walk On
  3\. Open Door
  4\. Search
  5\. Go Down
  6\. Items
)"},
        {"door prompt", "press 1\nidle\n", R"(Floor 2 \| HP 120/120 \| Blood 300 \| Gems 100
  1\. Lv 1
  2\. Open Door
  3\. Quit
  4\. Items
)"},
        {"room behind the door", "click choice.yes\nidle\n",
         R"(Floor 2 \| HP 120/120 \| Blood 300 \| Gems 100
(  \d+\. .+
)+)"},
        // The enemy by name, its health and the gauge; an action with its cost in points.
        {"battle", "press 1\nidle\n",
         R"(Floor \d+ \| HP \d+/120 \| Blood 300 \| Gems 100  [^|\d]+ HP (\d+)/\1 \| AP \d/6
  1\. [^(]+ \(\d AP\)
  2\. Flee \(\d+% chance\)
  3\. Guard \(cuts damage by \d+%\)
  4\. End Turn
  5\. Items
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "hall") {
            Go("click title.start\nidle\nclick title.story.skipall\nidle\n");
            RepeatUntil("tap\nidle\n", "tutorial: StartYesNo");
        }
        Go(c.way);
        if (std::string(c.name) == "battle") {
            RepeatUntil("press 0\nidle\n", "enemy: ");
        }
        const std::string shown = StatusAndChoices();
        EXPECT_TRUE(std::regex_match(shown, std::regex(c.expected))) << shown;
    }
}

}  // namespace
}  // namespace bs
