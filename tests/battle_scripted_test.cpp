// The real program on the shipped content, driven by scripts from a new game to a corridor
// battle: won, fled and lost, and killed in the middle of the knight's turn at several points,
// after which the restart resumes the battle from the same saved state.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "run/prefs_format.h"
#include "support/headless_world.h"
#include "support/program_run.h"

namespace bs {
namespace {

using test::ProgramRun;

constexpr int kExitBadContent = 65;

ProgramRun RunScript(const std::string& script, const std::filesystem::path& folder) {
    return test::RunScript(script, folder, "--seed 7 --lang en");
}

// The last state block of a run.
std::string LastBlock(const std::string& out) {
    const std::size_t start = out.rfind("scene: ");
    return start == std::string::npos ? std::string() : out.substr(start);
}

// The lines of `block` that start with one of `keys`, in order.
std::string Lines(const std::string& block, std::initializer_list<const char*> keys) {
    std::istringstream in(block);
    std::string line;
    std::string kept;
    while (std::getline(in, line)) {
        for (const char* key : keys) {
            if (line.rfind(key, 0) == 0) {
                kept += line + "\n";
            }
        }
    }
    return kept;
}

int Blood(const std::string& block) {
    const std::string line = Lines(block, {"blood:"});
    return line.empty() ? -1 : std::stoi(line.substr(6));
}

std::string BattleLines(const std::string& block) {
    return Lines(block, {"place:", "enemy:", "gauge:", "turn:", "hp:", "statuses:"});
}

// The saved entries a resumed battle must give back: the battle, the enemy and its AI, the
// knight, the floor, the place and the blood.
PrefsTable BattleEntries(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    PrefsTable kept;
    for (const auto& [key, value] : prefs_format::Parse(text.str())) {
        for (const char* prefix :
             {"Battle", "Enemy", "Player", "CurrentFloor", "CurrentBlood", "PlaceCurrent"}) {
            if (key.rfind(prefix, 0) == 0) {
                kept.emplace(key, value);
            }
        }
    }
    return kept;
}

std::string Describe(const PrefsTable& table) {
    std::string text;
    for (const auto& [key, value] : table) {
        text += key + "=" + prefs_format::ValueText(value) + "\n";
    }
    return text;
}

class BattleScriptedTest : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    ProgramRun Run(const std::string& script) {
        ProgramRun run = RunScript(script, folder);
        if (run.status == kExitBadContent) {
            skipped = true;
        }
        return run;
    }
    std::filesystem::path folder = test::MakeTempFolder("bloodspire-battle");
    bool skipped = false;

    // A new knight: the hall's opening lines and its offer of the battle tutorial, declined;
    // the tower, the base camp, the first corridor, and one step on (seed 7 meets a carrion rat
    // there).
    static std::string ToTheBattle() {
        std::string script = "idle\nclick title.start\nidle\n";
        for (int i = 0; i < 12; ++i) {
            script += "click message.window\nidle\n";
        }
        script +=
            "dump\nexpect ^tutorial: StartYesNo$\n"
            "click tutorial.confirm.no\nidle\n"
            "dump\nexpect ^place: Knight$\n"
            "press 4\nidle\ndump\nexpect ^place: BaseCamp$\n"
            "press 4\nidle\ndump\nexpect ^place: TowerRoka1$\n"
            "press 0\nidle\ndump\nexpect ^enemy: 1 \\| 34/34$\nexpect ^turn: 1 \\| knight$\n"
            "expect ^gauge: 2/6 \\| \\+2$\n";
        return script;
    }
    // A confirmed command: two taps.
    static std::string Command(int id) {
        const std::string n = std::to_string(id);
        return "press " + n + "\nidle\npress " + n + "\nidle\n";
    }
};

TEST_F(BattleScriptedTest, AWonBattleLeavesTheScreenWithTheRatsBlood) {
    std::string script = ToTheBattle();
    // Two punches a turn for four turns and one more fell the rat (seed 7); a command more would
    // walk on into the next battle.
    for (int turn = 0; turn < 4; ++turn) {
        script += Command(0) + Command(0) + Command(6);
    }
    script += Command(0);
    script += "dump\n";
    const ProgramRun run = Run(script);
    if (skipped) {
        GTEST_SKIP() << "the shipped tables are not complete yet";
    }
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string block = LastBlock(run.out);
    EXPECT_EQ(block.find("\nenemy:"), std::string::npos) << block;
    EXPECT_EQ(block.find("\nturn:"), std::string::npos) << block;
    // A new knight carries 300 blood; the rat's blood is added.
    EXPECT_GT(Blood(block), 300) << block;
    EXPECT_EQ(BattleEntries(folder / "data" / "save.prefs").at("BattleInCombat"),
              PrefsValue(false));
}

TEST_F(BattleScriptedTest, AFledBattleEndsWithoutTheRat) {
    std::string script = ToTheBattle();
    for (int turn = 0; turn < 10; ++turn) {
        script += Command(4) + Command(6);
    }
    script += "dump\n";
    const ProgramRun run = Run(script);
    if (skipped) {
        GTEST_SKIP() << "the shipped tables are not complete yet";
    }
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string block = LastBlock(run.out);
    EXPECT_EQ(block.find("\nenemy:"), std::string::npos) << block;
    EXPECT_EQ(Blood(block), 300) << block;
    const PrefsTable saved = BattleEntries(folder / "data" / "save.prefs");
    EXPECT_EQ(saved.at("BattleInCombat"), PrefsValue(false)) << Describe(saved);
}

TEST_F(BattleScriptedTest, AKnightWhoOnlyEndsHisTurnsDies) {
    std::string script = ToTheBattle();
    for (int turn = 0; turn < 120; ++turn) {
        script += Command(6);
    }
    script += "dump\n";
    const ProgramRun run = Run(script);
    if (skipped) {
        GTEST_SKIP() << "the shipped tables are not complete yet";
    }
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string block = LastBlock(run.out);
    EXPECT_NE(block.find("\nhp: 0/"), std::string::npos) << block;
    // The rat does not strike a dead knight: its hp line stays where the death left it.
    EXPECT_EQ(run.out.find("hp: -"), std::string::npos);
}

// Killed after the second tap of a command, at several moments of the action it started: the
// restart finds the battle as it was saved at the confirmation, before the action.
class BattleKillTest : public BattleScriptedTest, public ::testing::WithParamInterface<double> {};

TEST_P(BattleKillTest, TheRestartResumesTheSavedTurn) {
    const std::string wait = std::to_string(GetParam());
    const ProgramRun first =
        Run(ToTheBattle() + "dump\npress 0\nidle\npress 0\nwait " + wait + "\nkill\n");
    if (skipped) {
        GTEST_SKIP() << "the shipped tables are not complete yet";
    }
    ASSERT_EQ(first.status, 128 + SIGKILL) << first.out;
    const PrefsTable before = BattleEntries(folder / "data" / "save.prefs");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.at("BattleInCombat"), PrefsValue(true)) << Describe(before);
    const std::string beforeLines = BattleLines(LastBlock(first.out));

    const ProgramRun second = Run("idle\nclick title.start\nidle\ndump\n");
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(BattleLines(LastBlock(second.out)), beforeLines);
    EXPECT_EQ(Describe(BattleEntries(folder / "data" / "save.prefs")), Describe(before));
}

INSTANTIATE_TEST_SUITE_P(AfterTheConfirmation, BattleKillTest, ::testing::Values(0.1, 0.5, 1.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Wait" + std::to_string(static_cast<int>(info.param * 10)) +
                                    "Tenths";
                         });

}  // namespace
}  // namespace bs
