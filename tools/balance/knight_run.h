#pragma once
// One simulated climb: a new game (or a patched save) played by one policy in this process until
// a goal floor, the ending, the command budget or a stuck screen.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "balance/player_policy.h"

namespace bs::balance {

struct RunPlan {
    PolicyKind policy = PolicyKind::Careful;
    std::uint64_t seed = 1;
    long commandBudget = 150000;
    // Stop on arriving at this floor; 0 plays on to the ending.
    int goalFloor = 0;
    std::filesystem::path content;
    std::filesystem::path dataFolder;  // emptied first
    // Save entries ("Key : value : kind" a line) written over the new game's save once the
    // knight first stands in the camp; the run goes on from there.
    std::optional<std::filesystem::path> savePatch;
    // Each command and the place it was given in, to standard error.
    bool trace = false;
};

struct RunResult {
    int highestFloor = 0;
    int deaths = 0;
    long commands = 0;
    bool ending = false;     // the last boss fell
    bool staffRoll = false;  // and the ending's staff roll played
    std::string outcome;     // ending, goal, budget or stuck
    std::vector<std::string> faults;
};

// Plays the run and writes its CSV lines (without the header) to `out`.
RunResult PlayKnight(const RunPlan& plan, std::ostream& out);

}  // namespace bs::balance
