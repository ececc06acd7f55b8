#pragma once
// Runs the registered content checks. The program's main and the tests use this; a check itself
// only needs check_registry.h.

#include <filesystem>
#include <string>
#include <vector>

#include "check_registry.h"

namespace bs::content_check {

struct RegisteredCheck {
    std::string name;
    CheckFunction check = nullptr;
};

// Every registered check, in name order.
std::vector<RegisteredCheck> RegisteredChecks();

// Runs the checks on a context: all of them, or only those whose names are listed.
std::vector<Problem> RunChecks(const Context& context,
                               const std::vector<std::string>* only = nullptr);

// Loads `contentDir / "tables"` and answers the loading problems followed by those of every
// check (or only of those listed). A missing tables folder is one problem, and the checks then
// see no data.
std::vector<Problem> CheckContent(const std::filesystem::path& contentDir,
                                  const std::vector<std::string>* only = nullptr);

// The checks the game runs before it starts: every one but those that judge how sentences read
// once names are put into them. Those render every text with every name (tens of milliseconds,
// ten times that under the sanitizers, at every start) and find awkward prose, not content the
// game would misread; the checker program and the test suite run them.
std::vector<std::string> StartUpChecks();

// "file:row:column: what", always one line.
std::string FormatProblem(const Problem& problem);

}  // namespace bs::content_check
