// bloodspire_balance: simulated players climb the real game, many side by side, and every
// battle, death and arrival goes to one CSV file (docs/balance.md).

#include <fstream>
#include <iostream>

#include "balance/balance_options.h"
#include "balance/climb_record.h"
#include "balance/run_pool.h"

// Builds one plan for each pair of policy and seed, runs them all, then prints and judges each
// result. The exit code is 0 when all is well, 1 when a run failed, 64 for bad options and 73 when
// the CSV cannot be opened.
int main(int argc, char** argv) {
    using namespace bs::balance;
    const ParsedBalanceOptions parsed =
        ParseBalanceOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.errors.empty() || parsed.options.help) {
        for (const std::string& error : parsed.errors) {
            std::cerr << "bloodspire_balance: " << error << '\n';
        }
        std::cerr << BalanceUsage();
        // Asking for help prints the same usage but ends with 0, unless an option was wrong as
        // well.
        return parsed.errors.empty() ? 0 : 64;
    }
    const BalanceOptions& o = parsed.options;
    std::vector<RunPlan> plans;
    for (PolicyKind policy : o.policies) {
        for (int i = 0; i < o.seeds; ++i) {
            RunPlan plan;
            plan.policy = policy;
            // First seed 10 with 3 seeds gives 10, 11 and 12, the same for each policy, so
            // policies can be compared seed by seed.
            plan.seed = o.firstSeed + static_cast<std::uint64_t>(i);
            plan.commandBudget = o.commands;
            plan.goalFloor = o.goalFloor;
            plan.content = o.content;
            // Each run needs a folder of its own, because PlayKnight empties the one it is given.
            plan.dataFolder = o.work / (PolicyName(policy) + "_" + std::to_string(plan.seed));
            plan.savePatch = o.savePatch;
            plan.trace = o.trace;
            plans.push_back(plan);
        }
    }
    // A bare file name has no folder to make. A failure here is left to show when the file is
    // opened.
    if (o.out.has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(o.out.parent_path(), ignored);
    }
    // Opened before the climbs, so a bad path ends the program at once and not after hours of
    // play.
    std::ofstream out(o.out);
    if (!out) {
        std::cerr << "bloodspire_balance: cannot write " << o.out.string() << '\n';
        return 73;
    }
    out << ClimbRecord::Header() << '\n';
    const std::vector<RunResult> results = RunAll(plans, o.jobs, out);
    bool failed = false;
    // Results are matched to plans by index, so they must come back in the plans' order.
    for (std::size_t i = 0; i < results.size(); ++i) {
        const RunResult& r = results[i];
        std::cout << PolicyName(plans[i].policy) << " seed " << plans[i].seed << ": floor "
                  << r.highestFloor << ", " << r.deaths << " deaths, " << r.commands
                  << " commands, " << r.outcome << '\n';
        for (const std::string& fault : r.faults) {
            std::cout << "  FAULT: " << fault << '\n';
            failed = true;
        }
        // An expected floor of 0 turns this check off. A failed run does not stop the loop, so the
        // later ones are still printed.
        if (o.expectFloor > 0 && r.highestFloor < o.expectFloor) {
            std::cout << "  FAIL: arrived on floor " << r.highestFloor << ", not " << o.expectFloor
                      << '\n';
            failed = true;
        }
        if (o.expectEnding && !r.staffRoll) {
            std::cout << "  FAIL: the staff roll did not play\n";
            failed = true;
        }
    }
    return failed ? 1 : 0;
}
