// The kill test: a child process saves a whole mid-game table in a loop, each time of the next
// generation, and is killed with SIGKILL at a random moment, again and again. After every kill
// the file on disk must read back as the whole save of one generation, never older than the one
// seen before, and opening the store must remove any temporary file the killed flush left.
//
// Usage: save_kill <empty or throwaway folder> [kills] [seed]

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "mid_game_save.h"
#include "platform/log.h"
#include "run/prefs_file.h"

namespace {

// Saves generation after generation until killed; tells the parent through ready once it has
// read the save, so that the kill lands among the flushes, however slow the start.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int ready) {
    bs::PrefsFile prefs(folder);
    auto generation = bs::test::WholeSaveGeneration(prefs.Table());
    if (!generation) {
        std::_Exit(3);
    }
    const char byte = 1;
    if (::write(ready, &byte, 1) != 1) {
        std::_Exit(5);
    }
    int next = *generation;
    while (true) {
        bs::test::PutMidGameSave(prefs, ++next);
        if (!prefs.Flush()) {
            std::_Exit(4);
        }
    }
}

// Whether a flush's temporary file stands in the folder.
bool TempFileLeft(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (bs::PrefsFile::IsTempFileName(entry.path().filename().string())) {
            return true;
        }
    }
    return false;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "save_kill: FAILED: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: save_kill <folder> [kills] [seed]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int kills = argc > 2 ? std::atoi(argv[2]) : 250;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10))
                                   : std::random_device{}();
    std::printf("save_kill: %d kills, seed %u\n", kills, seed);
    std::fflush(stdout);  // a forked child must not inherit unwritten output
    bs::log::SetMinimumLevel(bs::log::Level::Error);

    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        bs::PrefsFile prefs(folder);
        bs::test::PutMidGameSave(prefs, 0);
        if (!prefs.Flush()) {
            return Fail("the first save could not be written");
        }
    }

    std::mt19937 random(seed);
    // Long enough for some flushes to finish, short enough for many kills to land inside one.
    std::uniform_int_distribution<int> delayMicroseconds(0, 8000);
    int lastGeneration = 0;
    int tempFilesLeft = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return Fail("pipe failed");
        }
        pid_t child = ::fork();
        if (child < 0) {
            return Fail("fork failed");
        }
        if (child == 0) {
            ::close(ready[0]);
            SaveForever(folder, ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (!started) {
            ::waitpid(child, nullptr, 0);
            return Fail("the saving child stopped before its first save");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            return Fail("the saving child stopped by itself, exit status " +
                        std::to_string(WEXITSTATUS(status)));
        }

        const bool tempLeft = TempFileLeft(folder);
        bs::PrefsFile prefs(folder);
        tempFilesLeft += tempLeft ? 1 : 0;
        auto generation = bs::test::WholeSaveGeneration(prefs.Table());
        const std::string where = "after kill " + std::to_string(kill + 1);
        if (!generation) {
            return Fail(where + ": the save on disk is not a whole save (" +
                        std::to_string(prefs.Table().size()) + " entries)");
        }
        if (*generation < lastGeneration) {
            return Fail(where + ": the save went back from generation " +
                        std::to_string(lastGeneration) + " to " + std::to_string(*generation));
        }
        if (TempFileLeft(folder)) {
            return Fail(where + ": the temporary file survived the open");
        }
        struct stat info {};
        if (::stat(prefs.FilePath().c_str(), &info) != 0 || (info.st_mode & 0777) != 0600) {
            return Fail(where + ": the save file is not readable and writable by its owner only");
        }
        lastGeneration = *generation;
    }
    if (kills >= 50 && tempFilesLeft == 0) {
        // Then no kill landed inside a flush and the test proved nothing.
        return Fail("no kill interrupted a flush");
    }
    std::printf("save_kill: passed; %d generations saved, %d kills left a temporary file\n",
                lastGeneration, tempFilesLeft);
    std::filesystem::remove_all(folder);
    return 0;
}
