/*
 * Brings loaded numbers into a range and logs those it changes, with one overload for int and one
 * for float.
 */
#include "run/save_bounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace bs::save_bounds {
namespace {

template <typename T>
void LogChange(SaveKey key, T read, T used) {
    log::Warning("Save file: " + std::string(SaveKeyName(key)) + " " + std::to_string(read) +
                 " is out of range; " + std::to_string(used) + " is used");
}

}  // namespace

int Within(SaveKey key, int value, int low, int high) {
    // clamp requires low <= high; when high is below low, low wins, so 12 within [1, 0] gives 1.
    const int used = std::clamp(value, low, std::max(low, high));
    if (used != value) {
        LogChange(key, value, used);
    }
    return used;
}

float Within(SaveKey key, float value, float low, float high) {
    const float used = std::isnan(value) ? low : std::clamp(value, low, std::max(low, high));
    // Also true for NaN, which equals nothing, so its replacement is logged.
    if (!(used == value)) {
        LogChange(key, value, used);
    }
    return used;
}

}  // namespace bs::save_bounds
