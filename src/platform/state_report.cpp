/*
 * Collects key and value lines in the order they are added and turns them into text, grouped by
 * section.
 */
#include "platform/state_report.h"

#include <algorithm>

namespace bs {

void StateBlock::Add(StateSection section, std::string key, std::string value) {
    lines_.push_back({section, std::move(key), std::move(value)});
}

std::string StateBlock::Render() const {
    // Sorts a copy, so lines_ keeps its insertion order, which Value() searches.
    std::vector<StateLine> sorted = lines_;
    // The sort must be stable to keep the reporting order within a section.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const StateLine& a, const StateLine& b) { return a.section < b.section; });
    std::string out;
    for (const StateLine& line : sorted) {
        out += line.key;
        out += ": ";
        for (char c : line.value) {
            if (c == '\n') {
                out += "\\n";
            } else if (c != '\r') {
                out += c;
            }
        }
        out += '\n';
    }
    return out;
}

std::string StateBlock::Value(const std::string& key) const {
    for (const StateLine& line : lines_) {
        if (line.key == key) {
            return line.value;
        }
    }
    // A missing key and an empty value look the same to the caller.
    return {};
}

}  // namespace bs
