#include "check_registry.h"

#include <algorithm>

#include "check_runner.h"

namespace bs::content_check {
namespace {

// Filled during static initialisation, before main; a function-local static so that the order
// in which the check files initialise does not matter.
std::vector<RegisteredCheck>& Registry() {
    static std::vector<RegisteredCheck> registry;
    return registry;
}

}  // namespace

CheckRegistrar::CheckRegistrar(const char* name, CheckFunction check) {
    Registry().push_back(RegisteredCheck{name, check});
}

std::vector<RegisteredCheck> RegisteredChecks() {
    std::vector<RegisteredCheck> checks = Registry();
    std::stable_sort(checks.begin(), checks.end(),
                     [](const auto& a, const auto& b) { return a.name < b.name; });
    return checks;
}

}  // namespace bs::content_check
