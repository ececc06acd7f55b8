// Whole battles, single knight actions and enemy turns (battle_fixture.h). Each benchmark fails
// loudly when a press is refused, a battle does not end, or the saves stop.

#include <benchmark/benchmark.h>

#include <string>

#include "battle/battle_command_manager.h"
#include "battle/battle_manager.h"
#include "battle_fixture.h"
#include "run/save_store.h"

namespace {

using bench::BattleBench;
using bench::BattleFigures;

void ReportBattles(benchmark::State& state, const BattleFigures& figures,
                   const bs::SaveStoreCounts& before, const bs::SaveStoreCounts& after) {
    const double battles = static_cast<double>(std::max(figures.battles, 1LL));
    state.counters["battles/s"] =
        benchmark::Counter(static_cast<double>(figures.battles), benchmark::Counter::kIsRate);
    state.counters["commands/battle"] = static_cast<double>(figures.commands) / battles;
    state.counters["frames/battle"] = static_cast<double>(figures.frames) / battles;
    state.counters["steps/battle"] = static_cast<double>(figures.clockSteps) / battles;
    state.counters["saves/battle"] =
        static_cast<double>(after.savePoints - before.savePoints) / battles;
    // The save's size: a save point's cost grows with it.
    state.counters["save_bytes"] = static_cast<double>(bs::LastSavedText().size());
    const double writes = static_cast<double>(after.fileWrites - before.fileWrites);
    state.counters["writes/command"] =
        writes / static_cast<double>(std::max(figures.commands, 1LL));
    // A battle is begun from outside a command (the encounter): its start is one write more.
    state.counters["writes/battle"] = writes / battles;
}

// Whole battles against the first enemy of a floor band (1, 51, 101, 151).
void WholeBattles(benchmark::State& state, bs::SaveMedium medium,
                  bs::PrefsFile::Durability durability) {
    BattleBench bench(medium, durability);
    const int enemy = static_cast<int>(state.range(0));
    BattleFigures figures;
    const bs::SaveStoreCounts before = bs::SaveStoreCounters();
    for (auto _ : state) {
        if (auto error = bench.Fight(enemy, figures)) {
            state.SkipWithError(error->c_str());
            return;
        }
    }
    const bs::SaveStoreCounts after = bs::SaveStoreCounters();
    if (after.savePoints - before.savePoints < figures.battles) {
        state.SkipWithError("the battles saved nothing");
        return;
    }
    if (medium == bs::SaveMedium::File && after.fileWrites - before.fileWrites < figures.battles) {
        state.SkipWithError("the battles wrote no save file");
        return;
    }
    ReportBattles(state, figures, before, after);
}

// The save kept in memory: serialised at every save point, no file.
void BM_WholeBattles(benchmark::State& state) {
    WholeBattles(state, bs::SaveMedium::Memory, bs::PrefsFile::Durability::Synced);
}
BENCHMARK(BM_WholeBattles)->Arg(1)->Arg(51)->Arg(101)->Arg(151)->Unit(benchmark::kMicrosecond);

// The real save file on the build folder's disk, synced as the player's is.
void BM_WholeBattlesSavedToDisk(benchmark::State& state) {
    WholeBattles(state, bs::SaveMedium::File, bs::PrefsFile::Durability::Synced);
}
BENCHMARK(BM_WholeBattlesSavedToDisk)->Arg(1)->Arg(101)->Unit(benchmark::kMillisecond);

// A battle against enemy 1 made endless; then one knight action and its messages per iteration.
void BM_KnightAction(benchmark::State& state) {
    BattleBench bench(bs::SaveMedium::Memory, bs::PrefsFile::Durability::Synced);
    bs::BattleManager& battle = *bs::BattleManager::Inst();
    bench.StartEndless(1);
    for (auto _ : state) {
        battle.actionGauge.point = battle.actionGauge.currentMaxPoint;
        if (auto error = bench.Command(0)) {
            state.SkipWithError(error->c_str());
            return;
        }
    }
    state.counters["frames/press"] = bench.FramesPerCommand();
}
BENCHMARK(BM_KnightAction)->Unit(benchmark::kMicrosecond);

// The same endless battle; one turn's end, the enemy's turn and the knight's next turn start.
void BM_EnemyTurn(benchmark::State& state) {
    BattleBench bench(bs::SaveMedium::Memory, bs::PrefsFile::Durability::Synced);
    bench.StartEndless(1);
    for (auto _ : state) {
        if (auto error = bench.Command(bs::BattleCommandManager::kTurnEnd)) {
            state.SkipWithError(error->c_str());
            return;
        }
    }
    state.counters["frames/press"] = bench.FramesPerCommand();
}
BENCHMARK(BM_EnemyTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
