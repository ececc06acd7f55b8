// The terminal game's loop on a real game: what a typed line does and what comes back.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/terminal/terminal_screen.h"
#include "app/terminal/terminal_session.h"
#include "terminal/terminal_world.h"

namespace bs {
namespace {

class TerminalSessionTest : public test::TerminalWorld {
  protected:
    // Plays `typed` in a session; the screens it wrote, each ending at its prompt, then the
    // farewell.
    std::vector<std::string> Play(const std::string& typed) {
        std::istringstream in(typed);
        std::ostringstream shown;
        terminal::Session session(world.engine(), in, shown, false);
        EXPECT_EQ(session.Run(), 0);
        std::vector<std::string> screens;
        const std::string all = shown.str();
        std::size_t from = 0;
        for (std::size_t at = all.find("\n> "); at != std::string::npos;
             at = all.find("\n> ", from)) {
            screens.push_back(all.substr(from, at + 1 - from));
            from = at + 3;
        }
        screens.push_back(all.substr(from));
        return screens;
    }
    static std::string Gauge(const std::string& screen) {
        std::smatch match;
        return std::regex_search(screen, match, std::regex(R"(AP (\d+/\d+)\n)")) ? match[1].str()
                                                                                 : std::string();
    }
};

TEST_F(TerminalSessionTest, ABattleActionIsPreviewedWithAQuestionMarkAndActsOnOneChoice) {
    ToABattle();
    const std::vector<std::string> screens = Play("?1\n1\n");
    ASSERT_EQ(screens.size(), 4u);  // the first screen, one after each line, the farewell
    const std::string before = Gauge(screens[0]);
    ASSERT_FALSE(before.empty()) << screens[0];
    // "?1": the action's description, and nothing spent.
    EXPECT_EQ(Gauge(screens[1]), before) << screens[1];
    EXPECT_NE(screens[1].find("Bare Fist"), screens[1].rfind("Bare Fist")) << screens[1];
    // "1": the action acts at once (the preview's tap and this one are not counted twice).
    EXPECT_NE(Gauge(screens[2]), before) << screens[2];
    EXPECT_NE(screens[2].find("damage"), std::string::npos) << screens[2];
}

TEST_F(TerminalSessionTest, WhatIsNotAChoiceIsSaidSoAndChangesNothing) {
    ToTheHall();
    struct Case {
        const char* typed;
        const char* reply;
    };
    const Case cases[] = {
        {"42", "There is no choice 42.\n"},
        {"?2", "Choice 2 is not a battle action.\n"},
        {"fly", "\"fly\" is not a command. Type help for the list.\n"},
        // An escape sequence typed or piped in is said back harmless.
        {"\x1b[2J", "\"?[2J\" is not a command. Type help for the list.\n"},
        {"help", "Commands:\n"},
        {"", "Floor 1 | HP 120/120 | Blood 300 | Gems 100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<std::string> screens = Play(std::string(c.typed) + "\n");
        ASSERT_EQ(screens.size(), 3u);
        EXPECT_NE(screens[1].find(c.reply), std::string::npos) << screens[1];
        EXPECT_EQ(screens[1].find('\x1b'), std::string::npos);
        EXPECT_NE(screens[1].find("  6. Depart\n"), std::string::npos) << "still in the hall";
    }
    const std::vector<std::string> quit = Play("quit\n1\n");
    ASSERT_EQ(quit.size(), 2u) << "nothing after quit";
    EXPECT_NE(quit[1].find("Until next time. The game is saved."), std::string::npos);
}

TEST_F(TerminalSessionTest, EachMessageOfAPassageIsShownInFull) {
    ToABattle();
    // Ending the turn plays its messages one after the other with no tap between them: the
    // window ends on the enemy's, but the person reads the turn's end too.
    const std::vector<std::string> screens = Play("4\n");
    ASSERT_EQ(screens.size(), 3u);
    const std::string last = terminal::MessageWindowText(world.engine());
    ASSERT_FALSE(last.empty());
    const std::size_t turnEnd = screens[1].find("You end your turn.\n");
    const std::size_t enemy = screens[1].find(last + "\n");
    ASSERT_NE(turnEnd, std::string::npos) << screens[1];
    ASSERT_NE(enemy, std::string::npos) << screens[1];
    EXPECT_LT(turnEnd, enemy) << "in the order they were shown";
}

}  // namespace
}  // namespace bs
