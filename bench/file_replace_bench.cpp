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
#include <unistd.h>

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
