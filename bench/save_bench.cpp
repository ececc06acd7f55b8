// The save on every command: serialising and writing a whole mid-game save, with and without the
// syncs that make it survive a power loss, and reading it back at start.

#include <benchmark/benchmark.h>

#include <string>

#include "../tests/save_kill/mid_game_save.h"
#include "../tests/save_test_helpers.h"
#include "run/prefs_file.h"
#include "run/prefs_format.h"

namespace {

constexpr int kGeneration = 1234;

void BM_SaveSerialise(benchmark::State& state) {
    const bs::PrefsTable table = bs::test::MidGameTable(kGeneration);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = bs::prefs_format::Serialise(table);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveSerialise);

void BM_SaveParse(benchmark::State& state) {
    const std::string text = bs::prefs_format::Serialise(bs::test::MidGameTable(kGeneration));
    bs::log::SetEchoToStderr(false);
    for (auto _ : state) {
        bs::PrefsTable table = bs::prefs_format::Parse(text);
        benchmark::DoNotOptimize(table);
    }
    bs::log::SetEchoToStderr(true);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveParse);

// One Save(): the table is whole and one value changed; the flush serialises and replaces the
// file.
void SaveFlush(benchmark::State& state, bs::PrefsFile::Durability durability) {
    bs::test::TempFolder folder;
    bs::PrefsFile prefs(folder.Path(), durability);
    bs::test::PutMidGameSave(prefs, kGeneration);
    int floor = 0;
    for (auto _ : state) {
        prefs.PutInt("CurrentFloor", ++floor);
        if (!prefs.Flush()) {
            state.SkipWithError("flush failed");
            break;
        }
    }
}

void BM_SaveFlushSynced(benchmark::State& state) {
    SaveFlush(state, bs::PrefsFile::Durability::Synced);
}
BENCHMARK(BM_SaveFlushSynced)->Unit(benchmark::kMicrosecond);

void BM_SaveFlushUnsynced(benchmark::State& state) {
    SaveFlush(state, bs::PrefsFile::Durability::Unsynced);
}
BENCHMARK(BM_SaveFlushUnsynced)->Unit(benchmark::kMicrosecond);

// The start of the game: the file read from disk and parsed.
void BM_SaveOpen(benchmark::State& state) {
    bs::test::TempFolder folder;
    {
        bs::PrefsFile prefs(folder.Path());
        bs::test::PutMidGameSave(prefs, kGeneration);
        prefs.Flush();
    }
    for (auto _ : state) {
        bs::PrefsFile prefs(folder.Path());
        benchmark::DoNotOptimize(prefs.Table().size());
    }
}
BENCHMARK(BM_SaveOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
