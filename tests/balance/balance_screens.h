#pragma once
// Screens for the simulator's tests: a state block built from "key: value" lines as the driver
// prints them.

#include <initializer_list>
#include <string>

#include "platform/state_report.h"

namespace bs::balance::testing {

inline StateBlock Screen(std::initializer_list<std::string> lines) {
    StateBlock block;
    for (const std::string& line : lines) {
        const std::size_t colon = line.find(": ");
        block.Add(line.substr(0, colon), colon == std::string::npos ? "" : line.substr(colon + 2));
    }
    return block;
}

}  // namespace bs::balance::testing
