#pragma once
// The simulator's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "balance/player_policy.h"

namespace bs::balance {

struct BalanceOptions {
    std::vector<PolicyKind> policies{PolicyKind::Careful};
    int seeds = 8;
    std::uint64_t firstSeed = 1;
    long commands = 150000;
    int goalFloor = 0;
    int jobs = 8;
    std::filesystem::path out = "balance.csv";
    std::filesystem::path work = "balance-runs";
    std::filesystem::path content = BLOODSPIRE_CONTENT_DIR;
    std::optional<std::filesystem::path> savePatch;
    bool trace = false;
    // Exit status 1 unless every run arrived on this floor.
    int expectFloor = 0;
    // Exit status 1 unless every run saw the ending's staff roll.
    bool expectEnding = false;
    bool help = false;
};

struct ParsedBalanceOptions {
    BalanceOptions options;
    std::vector<std::string> errors;
};

ParsedBalanceOptions ParseBalanceOptions(const std::vector<std::string>& arguments);
std::string BalanceUsage();

}  // namespace bs::balance
