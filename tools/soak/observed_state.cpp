/*
 * Turns the text of one state block into entries and controls that can be looked up, and refuses
 * the whole block at the first malformed line. Parse splits each line at its first colon and keeps
 * it as an entry; lines whose key names a control are also parsed into controls_. The lookups all
 * go through Value, which searches the entries in printed order, and convert the text only when
 * asked. A missing key and a value of the wrong form therefore both come back as no value from the
 * number and ratio lookups.
 */
#include "soak/observed_state.h"

#include <charconv>
#include <cmath>

namespace bs::soak {
namespace {

constexpr std::string_view kFieldSeparator = " | ";

// The fields of a control line's value: "ID | LABEL | on". A label may hold anything, the
// separator included, so the id runs to the first separator and the trailing fields are taken
// from the end.
std::optional<std::vector<std::string_view>> SplitControl(std::string_view value,
                                                          std::size_t trailingFields) {
    // With one trailing field, "a | b | c | on" gives the id "a", the label "b | c" and the field
    // "on".
    const std::size_t first = value.find(kFieldSeparator);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t labelStart = first + kFieldSeparator.size();
    std::vector<std::string_view> trailing;
    std::size_t end = value.size();
    for (std::size_t i = 0; i < trailingFields; ++i) {
        // Keeps the subtraction below from going under zero and demands a separator after the
        // label. For "a | on" labelStart is 4 and end is 6, less than the 7 that even an empty
        // label needs.
        if (end < labelStart + kFieldSeparator.size()) {
            return std::nullopt;
        }
        // The search begins at the last place where a separator still fits before end, so each
        // round finds the one in front of the next field to the left.
        const std::size_t at = value.rfind(kFieldSeparator, end - kFieldSeparator.size());
        if (at == std::string_view::npos || at < labelStart) {
            return std::nullopt;
        }
        const std::size_t fieldStart = at + kFieldSeparator.size();
        // Fields are met from right to left; inserting at the front restores the printed order.
        trailing.insert(trailing.begin(), value.substr(fieldStart, end - fieldStart));
        end = at;
    }
    // These are views into the value passed in, so ParseControl copies the id and label into
    // strings.
    std::vector<std::string_view> fields{value.substr(0, first),
                                         value.substr(labelStart, end - labelStart)};
    fields.insert(fields.end(), trailing.begin(), trailing.end());
    return fields;
}

std::optional<bool> OnOff(std::string_view text) {
    if (text == "on") {
        return true;
    }
    if (text == "off") {
        return false;
    }
    return std::nullopt;
}

std::optional<ShownControl> ParseControl(ControlKind kind, std::string_view value) {
    // A check box line has its mark before the on/off field, "ID | LABEL | checked | on"; the
    // other kinds have on/off alone.
    const std::size_t trailing = kind == ControlKind::CheckBox ? 2 : 1;
    auto fields = SplitControl(value, trailing);
    if (!fields || (*fields)[0].empty()) {
        return std::nullopt;
    }
    ShownControl control;
    control.kind = kind;
    control.id = std::string((*fields)[0]);
    control.label = std::string((*fields)[1]);
    const auto on = OnOff(fields->back());
    if (!on) {
        return std::nullopt;
    }
    control.pressable = *on;
    if (kind == ControlKind::CheckBox) {
        const std::string_view mark = (*fields)[2];
        if (mark != "checked" && mark != "unchecked") {
            return std::nullopt;
        }
        control.checked = mark == "checked";
    }
    return control;
}

std::optional<ControlKind> ControlKindOf(std::string_view key) {
    if (key == "button") {
        return ControlKind::Button;
    }
    if (key == "checkbox") {
        return ControlKind::CheckBox;
    }
    if (key == "slider") {
        return ControlKind::Slider;
    }
    return std::nullopt;
}

}  // namespace

std::optional<long long> ParseWholeNumber(std::string_view text) {
    long long value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so "12x" is refused because ptr is
    // not at the end. A number too large for long long sets ec and gives none as well.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent: "1e5" stops at the "e" and fails the end check. Words
    // such as "inf" and "nan" do parse, which is why the result must also be finite.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<ShownRatio> ParseRatio(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto current = ParseDecimal(text.substr(0, slash));
    // A second slash stays in this part and makes it fail, so "1/2/3" is no ratio.
    const auto maximum = ParseDecimal(text.substr(slash + 1));
    if (!current || !maximum) {
        return std::nullopt;
    }
    return ShownRatio{*current, *maximum};
}

std::optional<ObservedState> ObservedState::Parse(std::string_view text, std::string& error) {
    ObservedState state;
    state.text_ = std::string(text);
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        // Without a final newline start becomes one more than the size, which still ends the loop.
        start = end + 1;
        ++lineNumber;
        // Empty lines are skipped but counted, so the number in an error matches the printed
        // block.
        if (line.empty()) {
            continue;
        }
        const std::size_t colon = line.find(':');
        // The first colon ends the key, so a value may hold more of them. It must be followed by a
        // space or by the end of the line, as in "items:".
        const bool formed = colon != std::string_view::npos && colon > 0 &&
                            (colon + 1 == line.size() || line[colon + 1] == ' ');
        if (!formed) {
            error = "line " + std::to_string(lineNumber) +
                    " is not \"key: value\": " + std::string(line);
            return std::nullopt;
        }
        // In "floor: 57" the colon is at 5 and the value starts at 7. In "items:" that start would
        // lie past the end, where substr throws, so the value is set to empty instead.
        StateEntry entry{std::string(line.substr(0, colon)),
                         std::string(colon + 2 <= line.size() ? line.substr(colon + 2) : "")};
        // A control line is kept twice: parsed in controls_, and as plain text in entries_, where
        // Value and Entries also see it.
        if (const auto kind = ControlKindOf(entry.key)) {
            auto control = ParseControl(*kind, entry.value);
            if (!control) {
                error = "line " + std::to_string(lineNumber) + " is not a " + entry.key +
                        " line: " + std::string(line);
                return std::nullopt;
            }
            state.controls_.push_back(std::move(*control));
        }
        state.entries_.push_back(std::move(entry));
    }
    return state;
}

// The view returned points into entries_, so it must not be used after this state is gone.
std::optional<std::string_view> ObservedState::Value(std::string_view key) const {
    for (const StateEntry& entry : entries_) {
        if (entry.key == key) {
            return std::string_view(entry.value);
        }
    }
    return std::nullopt;
}

std::optional<long long> ObservedState::Number(std::string_view key) const {
    const auto value = Value(key);
    return value ? ParseWholeNumber(*value) : std::nullopt;
}

std::optional<ShownRatio> ObservedState::Ratio(std::string_view key) const {
    const auto value = Value(key);
    return value ? ParseRatio(*value) : std::nullopt;
}

std::optional<std::vector<std::string>> ObservedState::List(std::string_view key) const {
    const auto value = Value(key);
    if (!value) {
        return std::nullopt;
    }
    std::vector<std::string> items;
    if (value->empty() || *value == "none") {
        return items;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = value->find(',', start);
        // At the last item comma is npos, and the oversized length is cut off at the end of the
        // value. "1,2,1" gives three items, the repeated one included.
        items.emplace_back(value->substr(start, comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return items;
}

std::optional<ShownEnemy> ObservedState::Enemy() const {
    const auto value = Value("enemy");
    if (!value) {
        return std::nullopt;
    }
    const std::size_t bar = value->find(kFieldSeparator);
    // Without a separator bar is npos, and the whole value is read as the id.
    const auto id = ParseWholeNumber(value->substr(0, bar));
    if (!id) {
        return std::nullopt;
    }
    ShownEnemy enemy{*id, std::nullopt};
    if (bar != std::string_view::npos) {
        // Health that is not "cur/max" leaves the field empty; the enemy is still returned with
        // its id.
        enemy.health = ParseRatio(value->substr(bar + kFieldSeparator.size()));
    }
    return enemy;
}

std::string_view ObservedState::Scene() const {
    // An empty view stands for a block with no scene line.
    return Value("scene").value_or(std::string_view());
}

bool ObservedState::ShowsControlOf(std::string_view idPrefix) const {
    for (const ShownControl& control : controls_) {
        if (control.id.starts_with(idPrefix)) {
            return true;
        }
    }
    return false;
}

}  // namespace bs::soak
