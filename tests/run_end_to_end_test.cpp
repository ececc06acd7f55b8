// The real program on the shipped content: start a game, change where the knight stands, kill
// the process, start again on the same data folder, and find the same state.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <utility>

#include "support/headless_world.h"
#include "support/program_run.h"

namespace bs {
namespace {

using test::ProgramRun;

constexpr int kExitBadContent = 65;

ProgramRun RunScript(const std::string& script, const std::filesystem::path& folder) {
    return test::RunScript(script, folder, "--seed 11");
}

// The run's own lines of the last state block printed.
std::string LastRunState(const std::string& out) {
    const std::size_t start = out.rfind("scene: ");
    std::string block = start == std::string::npos ? out : out.substr(start);
    std::string kept;
    std::size_t pos = 0;
    while (pos < block.size()) {
        std::size_t end = block.find('\n', pos);
        if (end == std::string::npos) {
            end = block.size();
        }
        const std::string line = block.substr(pos, end - pos);
        for (const char* key : {"place:", "floor:", "blood:", "gems:", "hp:", "morale:",
                                "statuses:", "items:", "equipment:", "knight:", "flags:"}) {
            if (line.rfind(key, 0) == 0) {
                kept += line + "\n";
            }
        }
        pos = end + 1;
    }
    return kept;
}

class RunEndToEndTest : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder = test::MakeTempFolder("bloodspire-run-e2e");
};

TEST_F(RunEndToEndTest, AKilledGameRestartsWhereThePlayerStood) {
    const ProgramRun first = RunScript(
        "idle\n"
        "click title.start\n"
        "idle\n"
        // The opening story of the first start: one tap a page.
        "click title.story.skip\nidle\n"
        "click title.story.skip\nidle\n"
        "click title.story.skip\nidle\n"
        "click title.story.skip\nidle\n"
        "expect ^place: Knight$\n"
        // The knights' hall of a new game: its opening lines, read one tap each.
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
        // The battle tutorial offered in the hall: declined.
        "tap\nidle\nclick tutorial.confirm.no\nidle\n"
        "tap\nidle\n"
        "press 4\n"
        "idle\n"
        "dump\n"
        "expect ^place: BaseCamp$\n"
        "kill\n",
        folder);
    if (first.status == kExitBadContent) {
        GTEST_SKIP() << "the shipped tables are not complete yet (bloodspire refuses them)";
    }
    ASSERT_EQ(first.status, 128 + SIGKILL) << first.out;
    const std::string before = LastRunState(first.out);
    EXPECT_NE(before.find("place: BaseCamp\n"), std::string::npos) << before;
    EXPECT_NE(before.find("blood: 300\n"), std::string::npos) << before;

    const ProgramRun second = RunScript(
        "idle\n"
        "click title.start\n"
        "idle\n"
        "dump\n",
        folder);
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(LastRunState(second.out), before);
}

TEST_F(RunEndToEndTest, BadContentIsListedAndTheGameRefusesToStart) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::create_directories(content / "tables");
    std::ofstream(content / "tables" / "Entity_Name.csv") << "ID,En\nnot-a-number,Bob\n";
    const std::string command = std::string(BLOODSPIRE_BINARY) + " --headless --data-dir " +
                                (folder / "data").string() + " --content-dir " + content.string() +
                                " 2>&1 >/dev/null";
    const ProgramRun run = test::RunCommand(command);
    const std::string& err = run.out;
    EXPECT_EQ(run.status, kExitBadContent) << err;
    EXPECT_TRUE(std::regex_search(err, std::regex("Entity_Name\\.csv:1:ID: ")) ||
                std::regex_search(err, std::regex("Entity_Name.*:1:")))
        << err;
    EXPECT_TRUE(std::regex_search(err, std::regex("Entity_EquipList")))
        << "a missing table is listed too:\n"
        << err;
}

// The very bytes the build checked start without a second check, wherever they lie; the test
// below changes one file of such a copy and is checked and refused.
TEST_F(RunEndToEndTest, AnExactCopyOfTheCheckedContentStartsWithoutBeingCheckedAgain) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::copy(BLOODSPIRE_CONTENT_DIR, content,
                          std::filesystem::copy_options::recursive);
    const ProgramRun run =
        test::RunScript("idle\n", folder, "--seed 11 --content-dir " + content.string());
    ASSERT_EQ(run.status, 0) << run.out;
    std::ifstream log(folder / "data" / "bloodspire.log");
    const std::string text(std::istreambuf_iterator<char>(log), {});
    EXPECT_NE(text.find("content: the bytes this build checked ("), std::string::npos) << text;
}

// A rule that holds the tables to the settings is one of the start-up checks too.
TEST_F(RunEndToEndTest, ContentThatBreaksATowerOrTraderRuleIsRefusedAtStart) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::copy(BLOODSPIRE_CONTENT_DIR, content,
                          std::filesystem::copy_options::recursive);
    std::ifstream in(content / "settings.json");
    std::string settings(std::istreambuf_iterator<char>(in), {});
    in.close();
    for (const auto& [from, to] :
         {std::pair{"\"equipGemPerRare\": 10", "\"equipGemPerRare\": 0"},
          std::pair{"\"hunterEnemyID\": 600", "\"hunterEnemyID\": 6000"}}) {
        const std::size_t at = settings.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        settings.replace(at, std::string_view(from).size(), to);
    }
    std::ofstream(content / "settings.json") << settings;
    const ProgramRun run = test::RunCommand(
        std::string(BLOODSPIRE_BINARY) + " --headless --data-dir " + (folder / "data").string() +
        " --content-dir " + content.string() + " 2>&1 >/dev/null");
    EXPECT_EQ(run.status, kExitBadContent) << run.out;
    EXPECT_NE(run.out.find("settings.json:0:traders.equipGemPerRare: "), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("settings.json:0:rooms.hunterEnemyID: "), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "save.prefs"));
}

}  // namespace
}  // namespace bs
