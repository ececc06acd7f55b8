// What the terminal game makes of a typed line, and when it writes colours.

#include <gtest/gtest.h>

#include "app/terminal/terminal_input.h"
#include "app/terminal/terminal_view.h"

namespace bs::terminal {
namespace {

TEST(TerminalInputTest, TypedLinesBecomeCommands) {
    struct Case {
        const char* typed;
        Verb verb;
        int number;
    };
    const Case cases[] = {
        {"", Verb::ReadOn, 0},
        {"   \r", Verb::ReadOn, 0},  // a line from a Windows terminal
        {"3", Verb::Choose, 3},
        {" 12 ", Verb::Choose, 12},
        {"0", Verb::Unknown, 0},
        {"-1", Verb::Unknown, 0},
        {"3a", Verb::Unknown, 0},
        {"99999999999", Verb::Unknown, 0},  // past int: not a choice, not a crash
        {"？２", Verb::Preview, 2},         // a Japanese input method's full-width forms
        {"? 2", Verb::Preview, 2},
        {"?x", Verb::Unknown, 0},
        {"１０", Verb::Choose, 10},
        {"\xE3\x80\x80"
         "4",
         Verb::Choose, 4},  // an ideographic space before it
        {"help", Verb::Help, 0},
        {"HELP", Verb::Help, 0},
        {"?", Verb::Help, 0},
        {"quit", Verb::Quit, 0},
        {"Q", Verb::Quit, 0},
        {"exit", Verb::Quit, 0},
        {"look", Verb::Look, 0},
        {"press 0", Verb::Unknown, 0},   // the scripts' commands are not the person's
        {"\xEF\xBC", Verb::Unknown, 0},  // a cut-off UTF-8 sequence stays as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const Command command = ParseCommand(c.typed);
        EXPECT_EQ(command.verb, c.verb);
        EXPECT_EQ(command.number, c.number);
    }
    EXPECT_EQ(ParseCommand("  fly away ").text, "fly away");
}

TEST(TerminalInputTest, ColoursOnlyOnATerminalThatHasThem) {
    struct Case {
        bool isTerminal;
        const char* term;
        const char* noColor;
        bool colour;
    };
    const Case cases[] = {
        {true, "xterm-256color", nullptr, true},
        {true, "xterm-256color", "", true},  // NO_COLOR set but empty counts as unset
        {true, "xterm-256color", "1", false},
        {true, "dumb", nullptr, false},
        {true, nullptr, nullptr, false},
        {true, "", nullptr, false},
        {false, "xterm-256color", nullptr, false},  // a pipe or a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.term ? c.term : "(unset)") + " / " +
                     (c.noColor ? c.noColor : "(unset)"));
        EXPECT_EQ(WantsColour(c.isTerminal, c.term, c.noColor), c.colour);
    }
}

}  // namespace
}  // namespace bs::terminal
