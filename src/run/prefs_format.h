#pragma once
// The text of the save file: the typed entries it holds and how they are written and read back.
//
// The file is one UTF-8 text: entries joined by " ; ", each entry three fields joined by " : "
// (escaped key, escaped value text, kind tag). A backslash, ";" and ":" inside a field are written
// with a backslash before them, so " ; " and " : " appear only as separators.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace bs {

// The five kinds of value an entry holds; each kind is written with its own tag word.
enum class PrefsKind { Text, Int, Float, Bool, Long };

// An entry whose tag this build does not know. It is kept exactly as read, so that the next flush
// writes it back instead of silently dropping what a newer build stored.
struct PrefsUnknown {
    std::string valueText;
    std::string tag;
    bool operator==(const PrefsUnknown&) const = default;
};

// The alternatives are in PrefsKind order (index 0 is Text ... index 4 is Long), then the unknown.
using PrefsValue = std::variant<std::string, std::int32_t, float, bool, std::int64_t, PrefsUnknown>;
using PrefsTable = std::map<std::string, PrefsValue, std::less<>>;

namespace prefs_format {

// The whole file's text for a table, in one pass into one growing text.
std::string Serialise(const PrefsTable& table);
// One entry's text (escaped key, value text and tag), as Serialise writes it.
void AppendEntry(std::string& out, std::string_view key, const PrefsValue& value);
// What Serialise writes between two entries.
std::string_view EntrySeparator();

// What a parse met besides the entries it kept.
struct ParseReport {
    int damagedPieces = 0;  // pieces skipped, or cut to their first three fields
};

// The table of a whole file's text. A final line feed, and then a final carriage return, are
// dropped first. Bad pieces are skipped (a few are logged one by one, the rest counted, and all
// counted in report when given); a key that occurs twice keeps its later value.
PrefsTable Parse(std::string_view text, ParseReport* report = nullptr);

// Whether two values write the same text: floats compare by their bits (0 and -0 are equal
// numbers but are written differently), a value of another kind is never the same.
bool SameValue(const PrefsValue& a, const PrefsValue& b);

// The tag word of a kind.
std::string_view TagOf(PrefsKind kind);

// The kind of a stored value; none for an unknown entry.
std::optional<PrefsKind> KindOf(const PrefsValue& value);

// The value as the file writes it, before escaping (floats in the shortest text that reads back
// to the same value; booleans as True and False).
std::string ValueText(const PrefsValue& value);

// A value of the given kind from its unescaped text; none when the text is not of that kind.
std::optional<PrefsValue> ValueFromText(PrefsKind kind, std::string_view text);

std::string Escape(std::string_view field);
std::string Unescape(std::string_view field);

}  // namespace prefs_format
}  // namespace bs
