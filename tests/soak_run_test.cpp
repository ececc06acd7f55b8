// The soak end to end, against a stand-in game (tests/soak/fake_game.cpp) with one fault built
// in at a time: each fault must be found, and named, and a healthy game must pass.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "soak/soak_run.h"

namespace bs::soak {
namespace {

// Each test plays whole soaks in a data folder of its own and judges them by the exit code (0 a
// pass, 1 a failure found, 2 the game could not be run), the figures and the printed report. A
// fault is picked through the environment before Run, and Options gives the settings the tests
// then vary.
class SoakRunTest : public ::testing::Test {
  protected:
    // The test's name and the process id keep tests running side by side out of each other's
    // folder. What an earlier process with the same id left is removed, and the folder is not
    // created here.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("soak_run_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
    }
    // The environment outlives a test, so a fault left set would carry over into the next one, the
    // healthy game included.
    void TearDown() override {
        ::unsetenv("BLOODSPIRE_SOAK_FAKE_FAULT");
        std::filesystem::remove_all(folder_);
    }

    // The seed is fixed, so the presses and kills of a test are the same each time it runs. The
    // command line given here is the one the report must echo after "repeat with:".
    SoakOptions Options(long presses, long kills) const {
        SoakOptions options;
        options.game = BLOODSPIRE_SOAK_FAKE_GAME;
        options.dataFolder = folder_;
        options.seed = 5;
        options.presses = presses;
        options.kills = kills;
        options.idleLimit = 10.0;
        options.replySeconds = 2.0;
        options.commandLine = {"bloodspire_soak", "--seed", "5"};
        return options;
    }

    std::filesystem::path folder_;
};

TEST_F(SoakRunTest, AHealthyGamePasses) {
    std::ostringstream out;
    SoakRun run(Options(120, 12), out);
    EXPECT_EQ(run.Run(), 0) << out.str();
    const SoakFigures& figures = run.Figures();
    EXPECT_EQ(figures.presses, 120);
    // The number of kills asked for is an upper bound: a run of 120 presses may end with one or
    // two of the 12 not made.
    EXPECT_GE(figures.kills, 10);
    EXPECT_LE(figures.kills, 12);
    EXPECT_EQ(figures.restarts, figures.kills);
    // Every restart shows the run at once, so every one is compared with its save.
    EXPECT_EQ(figures.comparisons, figures.kills);
    // Both moments of a kill must have come up, or the pass would say nothing about one of them.
    EXPECT_GT(figures.killsByMoment[0], 0);
    EXPECT_GT(figures.killsByMoment[1], 0);
    EXPECT_GT(figures.virtualSeconds, 60.0);
    // The spaces are part of the match: the report's column layout is pinned along with the zero.
    EXPECT_NE(out.str().find("failures          0"), std::string::npos) << out.str();
}

// The whole text is compared, so nothing in the report may depend on the clock or the process.
// Both runs use the same folder, one after the other, so the second must also start clean of the
// first one's save.
TEST_F(SoakRunTest, TheSameSeedPlaysTheSameRun) {
    std::ostringstream first;
    std::ostringstream second;
    SoakRun a(Options(60, 8), first);
    a.Run();
    SoakRun b(Options(60, 8), second);
    b.Run();
    EXPECT_EQ(first.str(), second.str());
}

// A run stopped early plays exactly the start of the whole run: a regression case cut short
// still meets its fault at the same step.
TEST_F(SoakRunTest, StoppingEarlyPlaysTheSameStart) {
    ::setenv("BLOODSPIRE_SOAK_FAKE_FAULT", "forget", 1);
    std::ostringstream whole;
    SoakRun full(Options(400, 60), whole);
    full.Run();
    const std::string report = whole.str();
    // The marker is 7 characters long, so at + 7 is the step's first digit, and stol stops at the
    // first character that is no digit.
    const std::size_t at = report.find(", step ");
    ASSERT_NE(at, std::string::npos) << report;
    const long step = std::stol(report.substr(at + 7));

    SoakOptions options = Options(400, 60);
    options.stopAfter = step;
    std::ostringstream cut;
    SoakRun shortened(options, cut);
    EXPECT_EQ(shortened.Run(), 1);
    const std::string cutReport = cut.str();
    // Only the text before the figures is compared, which is where the failure is told.
    EXPECT_EQ(cutReport.substr(0, cutReport.find("soak figures")),
              report.substr(0, report.find("soak figures")));
}

// Different faults may end in the same kind: a hang and a busy game are both Hang, a torn save and
// lost keys both BrokenSave. Only the first failure is checked, since that is the one the run
// stops at.
TEST_F(SoakRunTest, FindsEachFault) {
    struct Case {
        const char* fault;
        FailureKind kind;
    };
    const Case cases[] = {
        {"crash", FailureKind::Crash},
        {"sanitizer", FailureKind::Sanitizer},
        {"fatal", FailureKind::UncaughtError},
        {"hang", FailureKind::Hang},
        {"busy", FailureKind::Hang},
        {"stuck", FailureKind::Stuck},
        {"ignore", FailureKind::IgnoredPress},
        {"overflow", FailureKind::Bounds},
        {"forget", FailureKind::RestartMismatch},
        {"torn", FailureKind::BrokenSave},
        {"lose-keys", FailureKind::BrokenSave},
        {"badkill", FailureKind::BadKill},
    };
    for (const Case& c : cases) {
        ::setenv("BLOODSPIRE_SOAK_FAKE_FAULT", c.fault, 1);
        std::ostringstream out;
        SoakRun run(Options(60, 20), out);
        EXPECT_EQ(run.Run(), 1) << c.fault << "\n" << out.str();
        // An assertion and not an expectation, because front() on an empty list is undefined.
        ASSERT_FALSE(run.Failures().empty()) << c.fault;
        EXPECT_EQ(run.Failures().front(), c.kind) << c.fault << "\n" << out.str();
        // The report names what reproduces it.
        EXPECT_NE(out.str().find("soak seed 5, step "), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("repeat with: bloodspire_soak --seed 5"), std::string::npos);
        EXPECT_NE(out.str().find("last commands sent:"), std::string::npos);
    }
}

// A restart that is not where the save left it keeps that save for a replay by hand.
TEST_F(SoakRunTest, KeepsTheSaveARestartDisagreedWith) {
    ::setenv("BLOODSPIRE_SOAK_FAKE_FAULT", "forget", 1);
    std::ostringstream out;
    SoakRun run(Options(60, 20), out);
    EXPECT_EQ(run.Run(), 1);
    const std::string report = out.str();
    const std::size_t at = report.find("kept as ");
    ASSERT_NE(at, std::string::npos) << report;
    // "kept as " is 8 characters long and the path runs up to the next closing bracket, so a
    // temporary folder with a bracket in its name would cut it short.
    const std::string kept = report.substr(at + 8, report.find(')', at) - at - 8);
    std::ifstream in(kept, std::ios::binary);
    ASSERT_TRUE(in) << kept;
    std::stringstream text;
    text << in.rdbuf();
    const PrefsTable save = prefs_format::Parse(text.str());
    // The fake comes back one floor lower than it saved.
    const std::size_t should = report.find("floor: by the save it should show \"");
    // The searched text is 35 characters long with its opening quote, so should + 35 is the first
    // digit and the next quote ends the number. The kept file must hold that same floor.
    ASSERT_NE(should, std::string::npos) << report;
    EXPECT_EQ(std::to_string(std::get<std::int32_t>(save.at("CurrentFloor"))),
              report.substr(should + 35, report.find('"', should + 35) - should - 35));
}

// With keepGoing the run plays all its 80 presses past the failures, collects them, and still
// returns 1.
TEST_F(SoakRunTest, KeepsGoingAfterAFailureWhenAsked) {
    ::setenv("BLOODSPIRE_SOAK_FAKE_FAULT", "forget", 1);
    SoakOptions options = Options(80, 10);
    options.keepGoing = true;
    std::ostringstream out;
    SoakRun run(options, out);
    EXPECT_EQ(run.Run(), 1);
    EXPECT_EQ(run.Figures().presses, 80);
    EXPECT_GT(run.Failures().size(), 2u) << out.str();
}

TEST_F(SoakRunTest, AGameThatCannotBeStartedIsNoPass) {
    SoakOptions options = Options(50, 5);
    // The path lies in the test's own folder, which SetUp emptied, so no such program can exist
    // there.
    options.game = folder_ / "no such game";
    std::ostringstream out;
    SoakRun run(options, out);
    EXPECT_EQ(run.Run(), 2) << out.str();
    EXPECT_NE(out.str().find("cannot start"), std::string::npos) << out.str();
}

// The game is started again at every kill: a program gone in the middle of a soak (rebuilt
// under it) ends the soak, and not as a pass.
TEST_F(SoakRunTest, AGameGoneMidwayIsNoPass) {
    ::setenv("BLOODSPIRE_SOAK_FAKE_FAULT", "vanish", 1);
    // The run is given a copy, so the built program stays for the other tests. The copy lies
    // beside the data folder and not in it, where emptying the folder would take it away; TearDown
    // does not reach it, hence the remove at the end.
    const std::filesystem::path copy = folder_.string() + "_game";
    std::filesystem::copy_file(BLOODSPIRE_SOAK_FAKE_GAME, copy,
                               std::filesystem::copy_options::overwrite_existing);
    SoakOptions options = Options(200, 40);
    options.game = copy;
    std::ostringstream out;
    SoakRun run(options, out);
    EXPECT_EQ(run.Run(), 2) << out.str();
    EXPECT_LT(run.Figures().presses, 200);
    std::filesystem::remove(copy);
}

// A folder with foreign files is refused and left as it was. An empty one is accepted and from
// then on counts as the soak's own, so the next call may clear it, subfolders included.
TEST_F(SoakRunTest, EmptiesOnlyItsOwnDataFolder) {
    std::string error;
    std::filesystem::create_directories(folder_);
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // folder is looked at.
    std::ofstream(folder_ / "save.prefs") << "someone's save";
    EXPECT_FALSE(SoakRun::PrepareDataFolder(folder_, error));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "save.prefs"));

    std::filesystem::remove(folder_ / "save.prefs");
    ASSERT_TRUE(SoakRun::PrepareDataFolder(folder_, error)) << error;
    std::ofstream(folder_ / "save.prefs") << "the soak's own save";
    std::filesystem::create_directories(folder_ / "leftover");
    ASSERT_TRUE(SoakRun::PrepareDataFolder(folder_, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(folder_ / "save.prefs"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "leftover"));

    // Neither "new" nor "deeper" exists yet: missing parents are created too.
    const auto fresh = folder_ / "new" / "deeper";
    EXPECT_TRUE(SoakRun::PrepareDataFolder(fresh, error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(fresh));
}

}  // namespace
}  // namespace bs::soak
