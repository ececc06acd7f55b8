// Two copies of the game started together on one folder, again and again, pressing and killed at
// random moments: one copy holds the folder and the other says so and leaves, and the folder always
// ends with a whole save.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "run/prefs_file.h"
#include "run/save_rules.h"
#include "save_test_helpers.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

constexpr int kExitFolderInUse = 75;

pid_t StartCopy(const fs::path& data, const fs::path& script, const fs::path& output) {
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string dataArg = data.string();
        const std::string scriptArg = script.string();
        std::freopen(output.c_str(), "w", stdout);
        std::freopen(output.c_str(), "a", stderr);
        ::execl(BLOODSPIRE_BINARY, BLOODSPIRE_BINARY, "--headless", "--lang", "en", "--data-dir",
                dataArg.c_str(), "--script", scriptArg.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    return child;
}

// How long the second of two copies takes to find the folder taken and leave, on this machine now
// (a busy machine under the sanitizers takes seconds): the kills must reach past it.
std::chrono::milliseconds TimeToMeet(const fs::path& data, const fs::path& script,
                                     const fs::path& work) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t first = StartCopy(data, script, work / "first.txt");
    const pid_t second = StartCopy(data, script, work / "second.txt");
    auto met = std::chrono::milliseconds(0);
    while (met < std::chrono::seconds(60)) {
        int status = 0;
        if (::waitpid(first, &status, WNOHANG) == first ||
            ::waitpid(second, &status, WNOHANG) == second) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        met = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
    }
    for (pid_t copy : {first, second}) {
        ::kill(copy, SIGKILL);
        ::waitpid(copy, nullptr, 0);
    }
    return met;
}

TEST(SaveTwoCopies, TwoCopiesOnOneFolderWithKillsEndWithAWholeSave) {
    test::TempFolder work;
    const fs::path data = work.Path() / "data";
    const fs::path script = work.Path() / "press.script";
    // Past the story and into the hall, then the hall's commands at random, saving on each.
    {
        std::ofstream out(script);
        out << "idle\nclick title.start\nidle\n";
        for (int page = 0; page < 4; ++page) {
            out << "click title.story.skip\nidle\n";
        }
        for (int line = 0; line < 11; ++line) {
            out << "tap\nidle\n";
        }
        out << "click tutorial.confirm.no\nidle\ntap\nidle\n";
        // The hall and the base camp back and forth, a save on each press.
        for (int trip = 0; trip < 20; ++trip) {
            out << "press 4\nidle\npress 0\nidle\n";
        }
    }
    const int latestKill =
        std::max(2500, static_cast<int>(2 * TimeToMeet(data, script, work.Path()).count()));
    fs::remove_all(data);
    std::mt19937 random(17);
    int refused = 0;
    int saves = 0;
    for (int round = 0; round < 12; ++round) {
        const pid_t first = StartCopy(data, script, work.Path() / "first.txt");
        const pid_t second = StartCopy(data, script, work.Path() / "second.txt");
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(300, latestKill)(random)));
        for (pid_t copy : {first, second}) {
            ::kill(copy, SIGKILL);
        }
        for (pid_t copy : {first, second}) {
            int status = 0;
            ::waitpid(copy, &status, 0);
            if (WIFEXITED(status) && WEXITSTATUS(status) == kExitFolderInUse) {
                ++refused;
            }
        }
        if (!fs::exists(data / PrefsFile::kFileName)) {
            continue;  // killed before the first save
        }
        ++saves;
        test::LogCapture quiet;
        PrefsFile save(data);
        EXPECT_FALSE(save.WasDamaged()) << "round " << round;
        EXPECT_FALSE(save.Table().empty()) << "round " << round << ": an empty save";
        EXPECT_FALSE(fs::exists(data / "save.prefs.unreadable")) << "round " << round;
        // A save written before the main scene's first save point (the settings, the story's
        // flag) has no ReleaseVersion yet; it must never pass for an early build's.
        EXPECT_FALSE(save_rules::IsHaveTestVersionData(save)) << "round " << round;
    }
    EXPECT_GT(refused, 0) << "the two copies never met";
    EXPECT_GT(saves, 0) << "no copy ever saved";
}

}  // namespace
}  // namespace bs
