// A new game played in the terminal from the title to floor 2 by what the screen says: the
// player reads the numbered choices and picks them by their labels, in each of the six
// languages, and the save the terminal game leaves is the one the next run reads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_world.h"
#include "support/program_run.h"
#include "terminal/terminal_process.h"

namespace bs {
namespace {

struct LanguageCase {
    const char* code;    // --lang
    const char* column;  // its column in the string table
};

// The status line's beginning on floor `floor`: the row's text up to the health figure.
std::string FloorMark(const std::string& column, int floor) {
    std::string status = test::ShippedText("TERMINAL_STATUS", column);
    status = status.substr(0, status.find("{1}"));
    status.replace(status.find("{0}"), 3, std::to_string(floor));
    return status;
}

// The last line that starts like the status line.
std::string StatusLineOf(const std::string& screen, const std::string& start) {
    std::string found;
    for (std::size_t at = screen.find(start); at != std::string::npos;
         at = screen.find(start, at + 1)) {
        if (at == 0 || screen[at - 1] == '\n') {
            found = screen.substr(at, screen.find('\n', at) - at);
        }
    }
    return found;
}

bool IsValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xE  ? 3
                                   : lead >> 3 == 0x1E ? 4
                                                       : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

class TerminalPlayTest : public ::testing::TestWithParam<LanguageCase> {
  protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder = test::MakeTempFolder("bloodspire-terminal");
};

TEST_P(TerminalPlayTest, ANewGameClimbsToFloorTwoByTheLabelsOnScreen) {
    const LanguageCase language = GetParam();
    const auto text = [&](const char* key) { return test::ShippedText(key, language.column); };
    // The way up, as a player reads it: start, decline the practice battle, depart from the
    // hall, climb from the camp. Anything else on screen is read on with Enter.
    const std::vector<std::string> wayUp = {text("TITLE_BUTTON_START"), text("SELECT_NO"),
                                            text("KNIGHT_SELECT_5"), text("CAMP_SELECT_5")};
    const std::string floorTwo = FloorMark(language.column, 2);
    ASSERT_FALSE(floorTwo.empty());

    test::TerminalProcess game(folder / "data", language.code, 7);
    std::string screen = game.ReadScreen();
    std::string everything = screen;
    std::vector<std::string> chosen;
    for (int step = 0; step < 80 && StatusLineOf(screen, floorTwo).empty(); ++step) {
        ASSERT_FALSE(screen.empty()) << "no screen after:\n" << everything;
        const auto choices = test::ChoicesOf(screen);
        std::string typed;
        for (const std::string& label : wayUp) {
            if (auto it = choices.find(label); it != choices.end()) {
                typed = std::to_string(it->second);
                chosen.push_back(label);
                break;
            }
        }
        game.Type(typed);
        screen = game.ReadScreen();
        everything += screen;
    }
    const std::string status = StatusLineOf(screen, floorTwo);
    ASSERT_FALSE(status.empty()) << everything;
    EXPECT_EQ(chosen, wayUp);
    // A new knight's purse and health, in the status line.
    EXPECT_NE(status.find("120/120"), std::string::npos) << status;
    EXPECT_NE(status.find("300"), std::string::npos) << status;
    // The corridor's own words and commands, in the language of the run.
    EXPECT_NE(screen.find(text("TOWER_SELECT_A1")), std::string::npos) << screen;
    EXPECT_TRUE(IsValidUtf8(everything));
    EXPECT_EQ(everything.find("place.command"), std::string::npos) << "ids are not for people";

    game.Type("help");
    const std::string help = game.ReadScreen();
    EXPECT_NE(help.find(text("TERMINAL_HELP_TITLE")), std::string::npos) << help;
    game.Type("quit");
    std::string farewell;
    EXPECT_EQ(game.Finish(&farewell), 0);
    EXPECT_NE(farewell.find(text("TERMINAL_BYE")), std::string::npos) << farewell;

    // The real save: the next run, a script, starts in the corridor of floor 2.
    const test::ProgramRun next = test::RunScript(
        "idle\nclick title.start\nidle\ndump\nexpect ^floor: 2$\n"
        "expect ^place: TowerRoka1$\n",
        folder, "--seed 7");
    EXPECT_EQ(next.status, 0) << next.out;
}

INSTANTIATE_TEST_SUITE_P(Languages, TerminalPlayTest,
                         ::testing::Values(LanguageCase{"en", "En"}, LanguageCase{"ja", "Jp"},
                                           LanguageCase{"zh", "Ch"}, LanguageCase{"fr", "Fr"},
                                           LanguageCase{"pt", "Pr"}, LanguageCase{"ko", "Ko"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace bs
