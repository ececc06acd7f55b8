// Whole climbs: a new knight from the hall to floor 10, played in process by the balance
// simulator's careful player (the real game headless, the save in memory, the clock jumping), one
// seed after another.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "balance/knight_run.h"
#include "battle_fixture.h"

namespace {

// Times a full playthrough per iteration and derives its rates from the text the run leaves
// behind. Each iteration plays one knight to the goal floor, with the run's log collected in a
// string; the battles are then counted from that log, while the commands come from the returned
// result. A run that ends any other way stops the benchmark with an error.
constexpr int kGoalFloor = 10;

// Counts log lines, not matches: a line holding ",battle," twice adds one, and a line that starts
// with "battle," adds none because the leading comma is missing.
long long BattlesIn(const std::string& lines) {
    long long battles = 0;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        battles += line.find(",battle,") != std::string::npos ? 1 : 0;
    }
    return battles;
}

void BM_ClimbToFloorTen(benchmark::State& state) {
    const std::filesystem::path folder = bench::BenchFolder("climb");
    long long climbs = 0;
    long long battles = 0;
    long long commands = 0;
    for (auto _ : state) {
        bs::balance::RunPlan plan;
        plan.policy = bs::balance::PolicyKind::Careful;
        // The seed follows the finished climbs, 1, 2, 3 and so on, and starts again at 1 whenever
        // the library calls this function anew, so repeated measurements play the same knights.
        plan.seed = static_cast<std::uint64_t>(1 + climbs);
        plan.goalFloor = kGoalFloor;
        plan.content = BLOODSPIRE_CONTENT_DIR;
        plan.dataFolder = folder / "data";
        std::ostringstream lines;
        const bs::balance::RunResult result = bs::balance::PlayKnight(plan, lines);
        if (result.outcome != "goal") {
            state.SkipWithError(("seed " + std::to_string(plan.seed) + " ended as " +
                                 result.outcome + " on floor " +
                                 std::to_string(result.highestFloor))
                                    .c_str());
            // Leaves the loop rather than the function, so the folder below is still removed.
            break;
        }
        ++climbs;
        battles += BattlesIn(lines.str());
        commands += result.commands;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // A rate counter is divided by elapsed seconds, so the factor 60 makes it per minute: 2 climbs
    // in 4 seconds give 120 / 4 = 30.
    state.counters["climbs/min"] =
        benchmark::Counter(static_cast<double>(climbs) * 60.0, benchmark::Counter::kIsRate);
    state.counters["battles/s"] =
        benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
    // With no finished climb the divisor is 1 instead of 0.
    state.counters["battles/climb"] =
        static_cast<double>(battles) / static_cast<double>(std::max(climbs, 1LL));
    state.counters["commands/climb"] =
        static_cast<double>(commands) / static_cast<double>(std::max(climbs, 1LL));
}
BENCHMARK(BM_ClimbToFloorTen)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
