#pragma once
// Many simulated climbs side by side: each in a process of its own (the game's random source and
// save store belong to the process), at most `jobs` at a time, their CSV lines gathered in the
// order the runs were given.

#include <iosfwd>
#include <vector>

#include "balance/knight_run.h"

namespace bs::balance {

// Runs every plan and writes their lines to `out` in order; the results in the same order. A run
// whose process died is reported with outcome "crashed".
std::vector<RunResult> RunAll(const std::vector<RunPlan>& plans, int jobs, std::ostream& out);

}  // namespace bs::balance
