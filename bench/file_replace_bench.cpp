// Three ways to make a save file's new text survive a kill and a power loss, on the build
// folder's disk (ext4 here), with a whole mid-game save's text:
// - a new file each time: create the temporary file, write, fsync, rename it over the save,
//   fsync the folder (what the game does);
// - the same with fdatasync for the file;
// - two slots rewritten in place in turn: pwrite, ftruncate, fdatasync, no rename (a reader
//   would need a generation and a checksum in each slot to pick the newer whole one).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "../tests/save_kill/mid_game_save.h"
#include "run/prefs_format.h"

namespace {

std::filesystem::path DiskFolder() {
    const std::filesystem::path base =
        std::filesystem::path(BLOODSPIRE_BENCH_DATA_DIR) / "bench-data";
    std::filesystem::create_directories(base);
    std::string pattern = (base / "replace-XXXXXX").string();
    return ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : base;
}

std::string SaveText() {
    return bs::prefs_format::Serialise(bs::test::MidGameTable(1234));
}

bool WriteAll(int fd, const std::string& text) {
    return ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

void NewFileEachTime(benchmark::State& state, bool dataOnly) {
    const std::filesystem::path folder = DiskFolder();
    const std::string text = SaveText();
    const std::string save = (folder / "save.prefs").string();
    const std::string temp = (folder / "save.prefs.tmp").string();
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        const bool ok = fd >= 0 && WriteAll(fd, text) &&
                        (dataOnly ? ::fdatasync(fd) : ::fsync(fd)) == 0 && ::close(fd) == 0 &&
                        ::rename(temp.c_str(), save.c_str()) == 0 && ::fsync(dir) == 0;
        if (!ok) {
            state.SkipWithError("a write failed");
            break;
        }
    }
    ::close(dir);
    std::filesystem::remove_all(folder);
}

void BM_ReplaceNewFileFsync(benchmark::State& state) {
    NewFileEachTime(state, false);
}
BENCHMARK(BM_ReplaceNewFileFsync)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReplaceNewFileFdatasync(benchmark::State& state) {
    NewFileEachTime(state, true);
}
BENCHMARK(BM_ReplaceNewFileFdatasync)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The game's replacement step by step, each step's mean wall time a counter (microseconds): where
// a synced save's time goes.
void BM_ReplaceStepByStep(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::filesystem::path folder = DiskFolder();
    const std::string text = SaveText();
    const std::string save = (folder / "save.prefs").string();
    const std::string temp = (folder / "save.prefs.tmp").string();
    enum Step { Create, Write, SyncFile, Close, Rename, SyncFolder, StepCount };
    double spent[StepCount] = {};
    Clock::time_point mark;
    auto lap = [&](Step step) {
        const Clock::time_point now = Clock::now();
        spent[step] += std::chrono::duration<double, std::micro>(now - mark).count();
        mark = now;
    };
    for (auto _ : state) {
        mark = Clock::now();
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0;
        lap(Create);
        ok = ok && WriteAll(fd, text);
        lap(Write);
        ok = ok && ::fsync(fd) == 0;
        lap(SyncFile);
        ok = ok && ::close(fd) == 0;
        lap(Close);
        ok = ok && ::rename(temp.c_str(), save.c_str()) == 0;
        lap(Rename);
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = ok && dir >= 0 && ::fsync(dir) == 0;
        if (dir >= 0) {
            ::close(dir);
        }
        lap(SyncFolder);
        if (!ok) {
            state.SkipWithError("a write failed");
            break;
        }
    }
    const char* names[StepCount] = {"create_us", "write_us",  "fsync_file_us",
                                    "close_us",  "rename_us", "fsync_folder_us"};
    for (int step = 0; step < StepCount; ++step) {
        state.counters[names[step]] =
            benchmark::Counter(spent[step] / static_cast<double>(state.iterations()));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReplaceStepByStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TwoSlotsInPlace(benchmark::State& state) {
    const std::filesystem::path folder = DiskFolder();
    const std::string text = SaveText();
    int slots[2];
    for (int i = 0; i < 2; ++i) {
        const std::string path = (folder / ("save.slot" + std::to_string(i))).string();
        slots[i] = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (slots[i] < 0 || !WriteAll(slots[i], text) || ::fsync(slots[i]) != 0) {
            state.SkipWithError("a slot could not be made");
            return;
        }
    }
    int next = 0;
    for (auto _ : state) {
        const int fd = slots[next];
        next = 1 - next;
        if (!WriteAll(fd, text) || ::ftruncate(fd, static_cast<off_t>(text.size())) != 0 ||
            ::fdatasync(fd) != 0) {
            state.SkipWithError("a write failed");
            break;
        }
    }
    ::close(slots[0]);
    ::close(slots[1]);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TwoSlotsInPlace)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
