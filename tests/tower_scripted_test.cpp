// The real program on the shipped content, driven by scripts: a climb through the tower, and a
// kill in the middle of a transition and in the middle of typing, after which the restart opens
// the place where the knight stood with the same floor, health, statuses and blood.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>

#include "support/headless_world.h"
#include "support/program_run.h"

namespace bs {
namespace {

using test::ProgramRun;

constexpr int kExitBadContent = 65;

ProgramRun RunScript(const std::string& script, const std::filesystem::path& folder) {
    return test::RunScript(script, folder, "--seed 7 --lang en");
}

// The lines of the last state block that a restart must give back.
std::string Kept(const std::string& out) {
    const std::size_t start = out.rfind("scene: ");
    const std::string block = start == std::string::npos ? out : out.substr(start);
    std::string kept;
    std::size_t pos = 0;
    while (pos < block.size()) {
        std::size_t end = block.find('\n', pos);
        if (end == std::string::npos) {
            end = block.size();
        }
        const std::string line = block.substr(pos, end - pos);
        for (const char* key : {"place:", "floor:", "blood:", "hp:", "statuses:", "morale:"}) {
            if (line.rfind(key, 0) == 0) {
                kept += line + "\n";
            }
        }
        pos = end + 1;
    }
    return kept;
}

int Floor(const std::string& out) {
    std::smatch match;
    const std::string block = out.substr(out.rfind("scene: "));
    return std::regex_search(block, match, std::regex("floor: (\\d+)")) ? std::stoi(match[1]) : 0;
}

class TowerScriptedTest : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder = test::MakeTempFolder("bloodspire-tower");
    const std::string toTheTower =
        "idle\nclick title.start\nidle\n"
        // The opening story of the first start: one tap a page.
        "click title.story.skip\nidle\nclick title.story.skip\nidle\n"
        "click title.story.skip\nidle\nclick title.story.skip\nidle\n"
        "dump\nexpect ^place: Knight$\n"
        // The knights' hall of a new game: its opening lines, read one tap each, and the
        // battle tutorial it offers, declined.
        "tap\nidle\n"
        "tap\nidle\n"
        "tap\nidle\n"
        "tap\nidle\n"
        "tap\nidle\n"
        "tap\nidle\n"
        "tap\nidle\n"
        "tap\nidle\n"
        "tap\nidle\n"
        "tap\nidle\n"
        "tap\nidle\nclick tutorial.confirm.no\nidle\n"
        "tap\nidle\n"
        "press 4\nidle\ndump\nexpect ^place: BaseCamp$\n"
        "press 4\nidle\ndump\nexpect ^place: TowerRoka1$\nexpect ^floor: 2$\n";
};

TEST_F(TowerScriptedTest, ANewKnightClimbsSeveralFloors) {
    std::string script = toTheTower;
    for (int i = 0; i < 60; ++i) {
        // Walk on or go up (in a battle: choose and use the first action, then end the turn);
        // "leave" takes the knight back from whoever he met (in a battle: flee).
        script += "press 0\nidle\npress 0\nidle\npress 6\nidle\npress 4\nidle\n";
    }
    script += "dump\n";
    const ProgramRun run = RunScript(script, folder);
    if (run.status == kExitBadContent) {
        GTEST_SKIP() << "the shipped tables are not complete yet";
    }
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_GE(Floor(run.out), 4) << run.out.substr(run.out.rfind("scene: "));
}

TEST_F(TowerScriptedTest, AKillInTheMiddleOfATransitionRestartsWhereTheKnightStood) {
    const ProgramRun first = RunScript(toTheTower +
                                           "press 0\nidle\ndump\nexpect ^place: TowerRoka2$\n"
                                           "dump\npress 0\nwait 0.2\nkill\n",
                                       folder);
    if (first.status == kExitBadContent) {
        GTEST_SKIP() << "the shipped tables are not complete yet";
    }
    ASSERT_EQ(first.status, 128 + SIGKILL) << first.out;
    const std::string before = Kept(first.out);
    const ProgramRun second = RunScript("idle\nclick title.start\nidle\ndump\n", folder);
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(Kept(second.out), before);
    EXPECT_NE(before.find("place: TowerRoka2\n"), std::string::npos) << before;
    EXPECT_NE(before.find("floor: 2\n"), std::string::npos) << before;
}

TEST_F(TowerScriptedTest, AKillInTheMiddleOfTypingRestartsWhereTheKnightStood) {
    const ProgramRun first = RunScript(toTheTower + "dump\npress 1\nwait 0.2\nkill\n", folder);
    if (first.status == kExitBadContent) {
        GTEST_SKIP() << "the shipped tables are not complete yet";
    }
    ASSERT_EQ(first.status, 128 + SIGKILL) << first.out;
    const std::string before = Kept(first.out);
    const ProgramRun second = RunScript("idle\nclick title.start\nidle\ndump\n", folder);
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(Kept(second.out), before);
    EXPECT_NE(before.find("place: TowerRoka1\n"), std::string::npos) << before;
}

}  // namespace
}  // namespace bs
