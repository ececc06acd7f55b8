/*
 * Splits a state block once, in the constructor, into a map of values and a list of buttons; the
 * accessors then search these and parse the text afresh on each call. Numbers go through
 * LeadingInt and lists through IdList, so a key that is absent reads as empty text and from there
 * as 0 or an empty list, without an error. Nothing here changes after construction, so a view is a
 * snapshot and a new block needs a new view.
 */
#include "balance/player_view.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace bs::balance {

// Stops at the first character that is not a digit, so "57/130" gives 57 and "3 | knight" gives 3.
// A lone "-" has no digits and gives 0.
int LeadingInt(const std::string& text) {
    std::size_t i = 0;
    // The cast matters because isspace and isdigit are undefined for negative char values, which
    // bytes outside ASCII can be.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    long value = 0;
    bool any = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        any = true;
        ++i;
    }
    if (!any) {
        return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

// With keepEmpty, "12,-,7" becomes {12, 0, 7} and positions hold; without it, {12, 7}. Empty text
// and "none" give an empty list in both modes, so check the size before indexing.
std::vector<int> IdList(const std::string& text, bool keepEmpty) {
    std::vector<int> ids;
    if (text.empty() || text == "none") {
        return ids;
    }
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const bool empty = part.empty() || part == "-";
        if (empty && !keepEmpty) {
            continue;
        }
        ids.push_back(empty ? 0 : LeadingInt(part));
    }
    return ids;
}

PlayerView::PlayerView(const StateBlock& block) {
    text_ = block.Render();
    for (const StateLine& line : block.Lines()) {
        if (line.key != "button") {
            // emplace keeps the first value when a key comes twice.
            values_.emplace(line.key, line.value);
            continue;
        }
        // "ID | LABEL | on"; the label may itself hold " | " or be empty.
        const std::string& value = line.value;
        // The first separator ends the id and the last one starts the state, so "a | b | c | on"
        // gives id "a" and label "b | c". With fewer than two separators the line is dropped.
        const std::size_t first = value.find(" | ");
        const std::size_t last = value.rfind(" | ");
        if (first == std::string::npos || last == first) {
            continue;
        }
        buttons_.push_back({value.substr(0, first), value.substr(first + 3, last - first - 3),
                            value.substr(last + 3) == "on"});
    }
}

std::string PlayerView::Value(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

bool PlayerView::IsOn(const std::string& id) const {
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [&](const ShownButton& b) { return b.id == id && b.on; });
}

bool PlayerView::IsShown(const std::string& id) const {
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [&](const ShownButton& b) { return b.id == id; });
}

std::string PlayerView::Label(const std::string& id) const {
    for (const ShownButton& button : buttons_) {
        if (button.id == id) {
            return button.label;
        }
    }
    return {};
}

int PlayerView::Floor() const {
    return LeadingInt(Value("floor"));
}
int PlayerView::Blood() const {
    return LeadingInt(Value("blood"));
}
int PlayerView::Gems() const {
    return LeadingInt(Value("gems"));
}

// The maximum is raised to at least 1 because HealthFraction divides by it; health that is not
// shown therefore counts as a fraction of 0.
std::pair<int, int> PlayerView::Health() const {
    const std::string hp = Value("hp");
    const std::size_t slash = hp.find('/');
    if (slash == std::string::npos) {
        return {0, 1};
    }
    return {LeadingInt(hp.substr(0, slash)), std::max(1, LeadingInt(hp.substr(slash + 1)))};
}

double PlayerView::HealthFraction() const {
    const auto [hp, max] = Health();
    return static_cast<double>(hp) / max;
}

int PlayerView::Level() const {
    const std::string label = Label("place.status");
    const std::size_t lv = label.find("Lv");
    return lv == std::string::npos ? 0 : LeadingInt(label.substr(lv + 2));
}

int PlayerView::EnemyId() const {
    return InBattle() ? LeadingInt(Value("enemy")) : 0;
}

// Has is asked first because a missing key would otherwise read as turn 0.
int PlayerView::Turn() const {
    return Has("turn") ? LeadingInt(Value("turn")) : -1;
}

// "3 | knight" is his turn; "3 | knight acting" contains the same text, so the second test has to
// rule it out.
bool PlayerView::IsKnightsTurn() const {
    const std::string turn = Value("turn");
    return turn.find("| knight") != std::string::npos &&
           turn.find("knight acting") == std::string::npos;
}

std::vector<int> PlayerView::Items() const {
    return IdList(Value("items"), false);
}

int PlayerView::Count(int item) const {
    const std::vector<int> items = Items();
    return static_cast<int>(std::count(items.begin(), items.end(), item));
}

std::vector<int> PlayerView::Carried() const {
    return IdList(Value("equipment"), false);
}

// Empty slots are kept so that an index into the list is the slot number.
std::vector<int> PlayerView::Worn() const {
    return IdList(Value("worn"), true);
}

std::vector<int> PlayerView::Actions() const {
    return IdList(Value("actions"), true);
}

// Matches any part of the text, hence the test for "none": a search for "on" would otherwise
// succeed there.
bool PlayerView::HasStatus(const std::string& status) const {
    const std::string statuses = Value("statuses");
    return statuses != "none" && statuses.find(status) != std::string::npos;
}

bool PlayerView::HasAnyStatus() const {
    const std::string statuses = Value("statuses");
    return !statuses.empty() && statuses != "none";
}

}  // namespace bs::balance
