/*
 * Scans a text once from left to right, collecting the distinct placeholder names and noting
 * braces that belong to none, and joins such names for a report.
 */
#include "text_placeholders.h"

namespace bs::content_check {
namespace {

bool IsPlaceholderChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

Placeholders FindPlaceholders(const std::string& text) {
    Placeholders found;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            std::size_t end = i + 1;
            while (end < text.size() && IsPlaceholderChar(text[end])) {
                ++end;
            }
            // A form of the placeholder ("{Enemy:de}", "{Enemy|é|ée}") names the same one; the
            // forms themselves are checked by the grammar checks.
            std::size_t close = end;
            // A form must reach its `}` before any other `{`; otherwise `close` goes back to `end`
            // and the brace counts as stray.
            if (end > i + 1 && close < text.size() && (text[close] == ':' || text[close] == '|')) {
                close = text.find_first_of("{}", close);
                if (close == std::string::npos || text[close] != '}') {
                    close = end;
                }
            }
            if (close < text.size() && text[close] == '}' && end > i + 1) {
                // The form is cut off: "{Enemy:de}" is stored as "{Enemy}".
                found.names.insert(text.substr(i, end - i) + "}");
                i = close + 1;
                continue;
            }
            // Only this brace is passed over, so "{ {0}" still yields "{0}".
            found.strayBrace = true;
        } else if (text[i] == '}') {
            found.strayBrace = true;
        }
        ++i;
    }
    return found;
}

std::string Join(const std::set<std::string>& names) {
    if (names.empty()) {
        return "none";
    }
    std::string out;
    for (const std::string& name : names) {
        out += (out.empty() ? "" : " ") + name;
    }
    return out;
}

}  // namespace bs::content_check
