/*
 * Checks scripts from their text to their exit status. ParseScript turns lines into commands or
 * into errors that carry the line number, and ScriptDriver runs the commands against a scene,
 * writing state to one stream and warnings and failures to another. SearchBounded does the pattern
 * matching for expect and gives up on patterns that cost too much. The driver tests share the
 * small Reporter scene, whose floor number shows whether a press arrived.
 */
#include "platform/script/script.h"
#include "platform/script/bounded_pattern.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/scene.h"
#include "platform/script/bounded_pattern.h"
#include "platform/script/script_driver.h"
#include "platform/state_report.h"
#include "support/headless_world.h"

namespace bs {
namespace {

TEST(ScriptParserTest, ParsesEveryCommand) {
    const ParsedScript script = ParseScript(
        "# a comment\n"
        "press 4\n"
        "click dialog.yes\n"
        "  tap  \n"
        "\n"
        "wait 2.5\n"
        "idle\n"
        "idle 10\n"
        "dump\n"
        "expect floor: (2|3)\n"
        "screenshot out/a b.png\n"
        "kill\n"
        "quit\n"
        "autoidle off\n"
        "key shift-tab\n");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    ASSERT_EQ(script.commands.size(), 13u);
    EXPECT_EQ(script.commands[12].op, ScriptOp::Key);
    // The number field is shared: it holds the digit for press, 0 for "autoidle off" and the key's
    // enum value here.
    EXPECT_EQ(script.commands[12].number, static_cast<int>(Key::ShiftTab));
    EXPECT_EQ(script.commands[11].op, ScriptOp::AutoIdle);
    EXPECT_EQ(script.commands[11].number, 0);
    EXPECT_EQ(script.commands[0].op, ScriptOp::Press);
    EXPECT_EQ(script.commands[0].number, 4);
    EXPECT_EQ(script.commands[0].line, 2);
    EXPECT_EQ(script.commands[1].argument, "dialog.yes");
    EXPECT_EQ(script.commands[2].op, ScriptOp::Tap);
    EXPECT_DOUBLE_EQ(script.commands[3].seconds, 2.5);
    EXPECT_DOUBLE_EQ(script.commands[4].seconds, kDefaultIdleSeconds);
    EXPECT_DOUBLE_EQ(script.commands[5].seconds, 10.0);
    // Everything after the command word is one argument, inner spaces included, so patterns and
    // file names need no quotes.
    EXPECT_EQ(script.commands[7].argument, "floor: (2|3)");
    EXPECT_EQ(script.commands[8].argument, "out/a b.png");
    EXPECT_EQ(script.commands[9].op, ScriptOp::Kill);
    EXPECT_EQ(script.commands[10].op, ScriptOp::Quit);
}

TEST(ScriptParserTest, ReportsBadLinesWithTheirNumber) {
    struct Case {
        const char* line;
        const char* error;
    };
    // A number out of range gets the same message as a malformed one: "wait 10000000" reads like
    // "wait -1", and "idle 3601" like "idle soon".
    const Case cases[] = {
        {"jump", "line 1: unknown command 'jump'"},
        {"press", "line 1: press needs a command number from 0 to 9"},
        {"press x", "line 1: press needs a command number from 0 to 9"},
        {"press 12", "line 1: press needs a command number from 0 to 9"},
        {"wait", "line 1: wait needs a number of seconds"},
        {"wait -1", "line 1: wait needs a number of seconds"},
        {"wait 10000000", "line 1: wait needs a number of seconds"},
        {"idle 3601", "line 1: idle takes a number of seconds"},
        {"idle soon", "line 1: idle takes a number of seconds"},
        {"click", "line 1: click needs an argument"},
        {"dump now", "line 1: dump takes no argument"},
        {"autoidle maybe", "line 1: autoidle takes on or off"},
        {"key ctrl",
         "line 1: key takes esc, space, enter, tab, shift-tab, an arrow, 1 to 5, e, f, g or i"},
    };
    for (const Case& c : cases) {
        const ParsedScript script = ParseScript(c.line);
        // Must stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(script.errors.size(), 1u) << c.line;
        EXPECT_EQ(script.errors.front(), c.error);
    }
}

class Reporter : public Behaviour, public StateReporter {
  public:
    int floor = 1;
    // Adds its entries out of order, the tail first and the message last, so the block's order can
    // only come from the sections. The line break in the message must be printed as \n, or it
    // would split the entry over two lines.
    void ReportState(StateBlock& block) const override {
        block.Add(StateSection::Tail, "enemy", "700 | 30/30");
        block.Add("floor", std::to_string(floor));
        block.Add(StateSection::Message, "message", "two\nlines");
    }

  protected:
    // Sets up one button that works and one that is disabled. The rectangles do not overlap, so
    // neither can cover the other and a refused press is due to the disabled state alone.
    void Awake() override {
        auto button =
            GetScene().Canvas().Add<ui::Button>("place.command.0", Rect{0, 0, 100, 50}, "Climb");
        button->onClick = [this] { ++floor; };
        auto off = GetScene().Canvas().Add<ui::Button>("dialog.no", Rect{0, 100, 100, 50}, "No");
        off->interactable = false;
    }
};

class DriverTest : public ::testing::Test {
  protected:
    DriverTest() {
        world.LoadNow("Main", [](Scene& scene) { scene.Create<Reporter>(); });
    }
    test::HeadlessWorld world;
    std::stringstream out, err;
};

TEST_F(DriverTest, StateBlockListsSectionsInOrder) {
    ScriptDriver driver(world.engine(), out, err);
    // One frame lasts 1/60 s, which printed with three decimals is the 0.017 in the block.
    driver.Idle(1);
    // `ready` gives the clock's time of the first frame that took a press: the first frame.
    EXPECT_EQ(driver.Dump(),
              "scene: Main\n"
              "ready: 0.017 s\n"
              "floor: 1\n"
              "message: two\\nlines\n"
              "button: place.command.0 | Climb | on\n"
              "button: dialog.no | No | off\n"
              "enemy: 700 | 30/30\n");
}

TEST_F(DriverTest, PressesAndAFailingExpect) {
    ScriptDriver driver(world.engine(), out, err);
    const int status =
        driver.Run(ParseScript("press 0\nidle\ndump\nexpect ^floor: 2$\n"
                               "click dialog.no\nexpect floor: 3\nquit\n"));
    EXPECT_EQ(status, ScriptDriver::kExitExpectFailed);
    EXPECT_NE(err.str().find("warning: press on dialog.no ignored: disabled"), std::string::npos);
    EXPECT_NE(err.str().find("line 6: expect failed: floor: 3"), std::string::npos);
    // The failure prints the state it looked at.
    EXPECT_NE(err.str().find("floor: 2\n"), std::string::npos);
}

// A pattern that backtracks without end over a long state fails at once instead of hanging.
TEST(BoundedPatternTest, ACostlyPatternFailsInsteadOfHanging) {
    // The final "!" keeps the run of letters from matching up to the line end, so a nested pattern
    // would try a number of splits that grows exponentially with the 5000 letters. The floor line
    // comes after it, so the plain patterns must still get past the long line cheaply.
    const std::string text = std::string(5000, 'a') + "!\nfloor: 2\n";
    const struct {
        const char* pattern;
        script::MatchResult expected;
    } cases[] = {
        {"^floor: 2$", script::MatchResult::Found},
        {"^floor: 3$", script::MatchResult::NotFound},
        {"^(a+)+$", script::MatchResult::TooCostly},
        {"^(a|aa)+$", script::MatchResult::TooCostly},
        {"floor: (", script::MatchResult::BadPattern},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(script::SearchBounded(c.pattern, text, problem), c.expected) << c.pattern;
    }
}

// The parser takes the pattern as plain text, so the unclosed bracket comes to light only when the
// expect runs. It then counts as a failed expect, not as a script error.
TEST_F(DriverTest, ABadPatternFailsTheExpect) {
    ScriptDriver driver(world.engine(), out, err);
    EXPECT_EQ(driver.Run(ParseScript("dump\nexpect floor: (\n")), ScriptDriver::kExitExpectFailed);
    EXPECT_NE(err.str().find("line 2: bad pattern"), std::string::npos) << err.str();
}

TEST_F(DriverTest, ScriptErrorsStopBeforeAnythingRuns) {
    ScriptDriver driver(world.engine(), out, err);
    // One bad line is enough to refuse the script, although its first line is valid, and the
    // status differs from that of a failed expect.
    EXPECT_EQ(driver.Run(ParseScript("press 0\nfly\n")), ScriptDriver::kExitScriptError);
    EXPECT_NE(err.str().find("line 2: unknown command 'fly'"), std::string::npos);
}

TEST_F(DriverTest, InteractivePlayPrintsTheBlockAndAPromptAfterEachLine) {
    ScriptDriver driver(world.engine(), out, err);
    std::istringstream in("press 0\nbogus\n");
    // The end of the input ends the session normally. The unknown command is reported but neither
    // stops the play nor changes the status.
    EXPECT_EQ(driver.RunInteractive(in), ScriptDriver::kExitOk);
    const std::string text = out.str();
    EXPECT_NE(text.find("floor: 1\n"), std::string::npos);
    EXPECT_NE(text.find("floor: 2\n"), std::string::npos);
    int prompts = 0;
    for (std::size_t at = text.find(">\n"); at != std::string::npos;
         at = text.find(">\n", at + 1)) {
        ++prompts;
    }
    // One prompt before the first line and one after each of the two lines, the bad one included.
    EXPECT_EQ(prompts, 3);
    EXPECT_NE(err.str().find("line 2: unknown command 'bogus'"), std::string::npos);
}

}  // namespace
}  // namespace bs
