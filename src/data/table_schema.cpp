/*
 * Turns the text of one table cell into an integer, a float or a bool, or into a one-line reason
 * why it cannot. The two number parsers share one template, which trims blanks, converts, then
 * turns away leftovers and values out of range; the bool parser compares whole spellings instead.
 * The reason is written only on failure, so a caller must look at the returned optional before
 * reading it.
 */
#include "data/table_schema.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/float_text.h"

namespace bs::cell {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // A non-blank character exists here, so this search cannot fail: for " 7 " first and last are
    // both 1, and the length is 1.
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The cell as shown in a problem line: quoted, with line breaks and tabs spelled out so that the
// line stays one line, and cut short when long.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    std::string shown = "\"";
    // The limit counts characters of the cell, not of the output: 40 tabs become 80 characters and
    // still get no dots.
    for (std::size_t i = 0; i < text.size() && i < kLongest; ++i) {
        switch (text[i]) {
            case '\n':
                shown += "\\n";
                break;
            case '\r':
                shown += "\\r";
                break;
            case '\t':
                shown += "\\t";
                break;
            default:
                shown += text[i];
        }
    }
    if (text.size() > kLongest) {
        shown += "...";
    }
    return shown + "\"";
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text, std::string& why, const char* kind) {
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty()) {
        why = std::string("empty cell; expected ") + kind;
        return std::nullopt;
    }
    T value{};
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>) {
        result = ParseFloatText(begin, end, value);
    } else {
        result = std::from_chars(begin, end, value);
    }
    if (result.ec == std::errc::result_out_of_range) {
        why = Quoted(text) + " is out of range for " + kind;
        return std::nullopt;
    }
    // Conversion stops at the first character it cannot use, so "1.0" read as an integer yields 1
    // with the pointer at the dot; comparing that pointer with the end refuses the cell instead of
    // keeping the 1.
    if (result.ec != std::errc() || result.ptr != end) {
        why = Quoted(text) + " is not " + kind;
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        // Infinity and NaN can come through without an error code, so they need their own test.
        if (!std::isfinite(value)) {
            why = Quoted(text) + " is not a finite number";
            return std::nullopt;
        }
    }
    return value;
}

}  // namespace

std::optional<std::int32_t> ParseInt(std::string_view text, std::string& why) {
    return ParseNumber<std::int32_t>(text, why, "an integer");
}

std::optional<float> ParseFloat(std::string_view text, std::string& why) {
    return ParseNumber<float>(text, why, "a number");
}

// Case matters: "True" is in neither list and is refused.
std::optional<bool> ParseBool(std::string_view text, std::string& why) {
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed == "TRUE" || trimmed == "true" || trimmed == "1") {
        return true;
    }
    if (trimmed == "FALSE" || trimmed == "false" || trimmed == "0") {
        return false;
    }
    why = trimmed.empty() ? std::string("empty cell; expected TRUE or FALSE")
                          : Quoted(text) + " is not TRUE, FALSE, true, false, 1 or 0";
    return std::nullopt;
}

}  // namespace bs::cell
