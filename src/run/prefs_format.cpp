/*
 * Turns a table of typed values into one text and back. Writing goes from Serialise to
 * AppendEntry, which escapes the key and the value text and adds the tag. Reading goes from Parse,
 * which cuts the text into entries, to ParsePiece, which cuts an entry into fields, unescapes key
 * and value and passes the value text to ValueFromText. The cuts must come before the unescaping,
 * since an unescaped field may hold a separator of its own. No state is kept between calls.
 */
#include "run/prefs_format.h"

#include <array>
#include <charconv>
#include <cstring>
#include <system_error>

#include "platform/float_text.h"
#include "platform/log.h"

namespace bs::prefs_format {
namespace {

constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kFieldSeparator = " : ";
constexpr char kEscape = '\\';

// Indexed by PrefsKind: index 1 is "int", PrefsKind::Int and the int32 alternative of PrefsValue.
// The casts in KindOfTag, TagOf and KindOf rely on the three sharing one order. The words are
// stored in saves, so after renaming one, entries written earlier would read as unknown.
constexpr std::array<std::string_view, 5> kTags = {"text", "int", "float", "bool", "long"};

// A hostile or damaged file could hold millions of bad pieces; the log names the first few and
// counts the rest in one line.
constexpr int kMaxLoggedPieces = 8;

// A tag this build does not know is kept only when it looks like a tag (a word a writer could have
// chosen); anything else is damage.
bool IsTagWord(std::string_view tag) {
    if (tag.empty() || tag.size() > 32) {
        return false;
    }
    for (char c : tag) {
        // None of these characters needs escaping, so AppendEntry can write a kept tag raw and it
        // reads back the same.
        bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '.' || c == '-';
        if (!word) {
            return false;
        }
    }
    return true;
}

bool IsEscaped(char c) {
    return c == kEscape || c == ';' || c == ':';
}

// Going byte by byte is sound for UTF-8, where the bytes of a multi-byte character never equal an
// ASCII character. "a ; b" becomes "a \; b", which no longer contains " ; ".
void AppendEscaped(std::string& out, std::string_view field) {
    for (char c : field) {
        if (IsEscaped(c)) {
            out += kEscape;
        }
        out += c;
    }
}

void AppendValueText(std::string& out, const PrefsValue& value) {
    // The longest integer, the lowest int64, takes 20 characters, so to_chars cannot run out of
    // room and its error code is not looked at.
    std::array<char, 64> buffer{};
    switch (value.index()) {
        case 0:
            out += std::get<0>(value);
            return;
        case 1: {
            auto end =
                std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::get<1>(value)).ptr;
            out.append(buffer.data(), end);
            return;
        }
        case 2:
            // Shortest text that reads back to the same float.
            out += FloatText(std::get<2>(value));
            return;
        case 3:
            out += std::get<3>(value) ? "True" : "False";
            return;
        case 4: {
            auto end =
                std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::get<4>(value)).ptr;
            out.append(buffer.data(), end);
            return;
        }
        default:
            out += std::get<PrefsUnknown>(value).valueText;
            return;
    }
}

std::string_view TagOfValue(const PrefsValue& value) {
    if (auto kind = KindOf(value)) {
        return TagOf(*kind);
    }
    return std::get<PrefsUnknown>(value).tag;
}

std::optional<PrefsKind> KindOfTag(std::string_view tag) {
    for (std::size_t i = 0; i < kTags.size(); ++i) {
        if (kTags[i] == tag) {
            return static_cast<PrefsKind>(i);
        }
    }
    return std::nullopt;
}

// The number must use up the whole text. For integers "12x", " 12" and "+12" give none, and so
// does "2147483648" for a 32-bit Number, because from_chars reports it as out of range.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<Number>) {
        result = ParseFloatText(text.data(), end, number);
    } else {
        result = std::from_chars(text.data(), end, number);
    }
    const auto [ptr, ec] = result;
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return number;
}

// Counts bad pieces and logs the first few.
class PieceLog {
  public:
    void Warn(const std::string& message) {
        if (++count_ <= kMaxLoggedPieces) {
            log::Warning(message);
        }
    }
    // Runs when Parse returns, so the total follows the single lines: of 12 warnings, 8 are logged
    // as they come and 4 are counted here.
    ~PieceLog() {
        if (count_ > kMaxLoggedPieces) {
            log::Warning("Save file: " + std::to_string(count_ - kMaxLoggedPieces) +
                         " more bad entries skipped");
        }
    }

  private:
    int count_ = 0;
};

// Shows a piece of the file in a log line without letting a huge piece flood the log.
std::string Excerpt(std::string_view piece) {
    constexpr std::size_t kMax = 80;
    if (piece.size() <= kMax) {
        return std::string(piece);
    }
    return std::string(piece.substr(0, kMax)) + "...";
}

// False when the piece is damage: skipped, or cut to its first three fields.
bool ParsePiece(std::string_view piece, PrefsTable& table, PieceLog& pieceLog) {
    std::array<std::string_view, 3> fields;
    std::size_t fieldCount = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t at = piece.find(kFieldSeparator, start);
        std::string_view field =
            piece.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        // Fields past the third are counted but not stored, so the log can give the full number:
        // "a : 1 : int : x" counts 4 and uses "a", "1" and "int".
        if (fieldCount < fields.size()) {
            fields[fieldCount] = field;
        }
        ++fieldCount;
        if (at == std::string_view::npos) {
            break;
        }
        start = at + kFieldSeparator.size();
    }
    if (fieldCount < 3) {
        // The writer never produces this; there is no value to keep.
        pieceLog.Warn("Save file: entry with " + std::to_string(fieldCount) +
                      " fields skipped: " + Excerpt(piece));
        return false;
    }
    const bool whole = fieldCount == 3;
    if (!whole) {
        pieceLog.Warn("Save file: entry with " + std::to_string(fieldCount) +
                      " fields, the first three are used: " + Excerpt(piece));
    }
    std::string key = Unescape(fields[0]);
    std::string valueText = Unescape(fields[1]);
    // Compared as it stands, without unescaping, because AppendEntry writes the tag without
    // escaping.
    std::string_view tag = fields[2];
    auto kind = KindOfTag(tag);
    if (!kind && !IsTagWord(tag)) {
        pieceLog.Warn("Save file: entry without a kind tag skipped: " + Excerpt(piece));
        return false;
    }
    // An unknown tag is logged but is not damage by itself: the result is false only when there
    // were extra fields. The log line has to be built before key is moved into the table.
    if (!kind) {
        pieceLog.Warn("Save file: unsupported kind tag '" + Excerpt(tag) + "' for key " +
                      Excerpt(key));
        table.insert_or_assign(std::move(key),
                               PrefsValue(PrefsUnknown{std::move(valueText), std::string(tag)}));
        return whole;
    }
    auto value = ValueFromText(*kind, valueText);
    if (!value) {
        pieceLog.Warn("Save file: value '" + Excerpt(valueText) + "' is not a " + std::string(tag) +
                      ", key " + Excerpt(key) + " skipped");
        return false;
    }
    table.insert_or_assign(std::move(key), std::move(*value));
    // An entry with extra fields is stored and still reported as damage.
    return whole;
}

}  // namespace

bool SameValue(const PrefsValue& a, const PrefsValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    // With == a NaN would differ from itself even when the bits match.
    if (const float* f = std::get_if<float>(&a)) {
        // (memcmp, not std::bit_cast, which the browser build's libc++ 13 lacks)
        return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    }
    return a == b;
}

std::string_view TagOf(PrefsKind kind) {
    return kTags[static_cast<std::size_t>(kind)];
}

std::optional<PrefsKind> KindOf(const PrefsValue& value) {
    if (std::holds_alternative<PrefsUnknown>(value)) {
        return std::nullopt;
    }
    // Holds while the first five alternatives follow PrefsKind. A new kind needs the same index in
    // the enum, the variant and kTags, with PrefsUnknown after it.
    return static_cast<PrefsKind>(value.index());
}

std::string ValueText(const PrefsValue& value) {
    std::string text;
    AppendValueText(text, value);
    return text;
}

std::optional<PrefsValue> ValueFromText(PrefsKind kind, std::string_view text) {
    switch (kind) {
        case PrefsKind::Text:
            return PrefsValue(std::in_place_index<0>, text);
        case PrefsKind::Int:
            if (auto n = ParseNumber<std::int32_t>(text)) {
                return PrefsValue(std::in_place_index<1>, *n);
            }
            return std::nullopt;
        case PrefsKind::Float:
            if (auto n = ParseNumber<float>(text)) {
                return PrefsValue(std::in_place_index<2>, *n);
            }
            return std::nullopt;
        case PrefsKind::Bool:
            // Exact words only: "true" or "1" gives none, and ParsePiece then skips the entry.
            if (text == "True") {
                return PrefsValue(std::in_place_index<3>, true);
            }
            if (text == "False") {
                return PrefsValue(std::in_place_index<3>, false);
            }
            return std::nullopt;
        case PrefsKind::Long:
            if (auto n = ParseNumber<std::int64_t>(text)) {
                return PrefsValue(std::in_place_index<4>, *n);
            }
            return std::nullopt;
    }
    return std::nullopt;
}

std::string Escape(std::string_view field) {
    std::string out;
    out.reserve(field.size() + 8);
    AppendEscaped(out, field);
    return out;
}

// One pass, equal to undoing "\;", then "\:", then "\\" on every text Escape produces. A backslash
// before any other character (only in a damaged file) is kept as it stands.
std::string Unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The character after the backslash is stepped onto and copied below, so it cannot start
        // another escape: in "\\\;" the first pair gives "\" and the second gives ";". A backslash
        // at the very end has nothing after it and is copied.
        if (field[i] == kEscape && i + 1 < field.size() && IsEscaped(field[i + 1])) {
            ++i;
        }
        out += field[i];
    }
    return out;
}

std::string Serialise(const PrefsTable& table) {
    std::string out;
    std::size_t estimate = 0;
    for (const auto& [key, value] : table) {
        // Key, separators, tag and a number's text; long texts grow the buffer once more at most.
        estimate += key.size() + 32;
        if (const auto* text = std::get_if<std::string>(&value)) {
            estimate += text->size() + text->size() / 8;
        }
    }
    out.reserve(estimate);
    bool first = true;
    // The map is walked in key order, so the order in which entries were added does not affect the
    // text.
    for (const auto& [key, value] : table) {
        if (!first) {
            out += kEntrySeparator;
        }
        first = false;
        AppendEntry(out, key, value);
    }
    return out;
}

void AppendEntry(std::string& out, std::string_view key, const PrefsValue& value) {
    AppendEscaped(out, key);
    out += kFieldSeparator;
    // A text is escaped straight from the table; other values need their text built first.
    // Escaping that text matters for unknown entries, which can hold separator characters.
    if (const auto* text = std::get_if<std::string>(&value)) {
        AppendEscaped(out, *text);
    } else {
        std::string valueText;
        AppendValueText(valueText, value);
        AppendEscaped(out, valueText);
    }
    out += kFieldSeparator;
    out += TagOfValue(value);
}

// Lets a caller join AppendEntry results in the form that Parse cuts apart.
std::string_view EntrySeparator() {
    return kEntrySeparator;
}

PrefsTable Parse(std::string_view text, ParseReport* report) {
    // A line ending left in place would join the last tag: "int\n" is neither a known tag nor a
    // tag word, so the last entry would be lost. The line feed goes first because "\r\n" ends with
    // it.
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    PrefsTable table;
    PieceLog pieceLog;
    int damaged = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t at = text.find(kEntrySeparator, start);
        std::size_t end = at == std::string_view::npos ? text.size() : at;
        // Empty pieces, from an empty text, two separators in a row or one at the end, are passed
        // over and not counted as damage.
        if (end > start) {
            if (!ParsePiece(text.substr(start, end - start), table, pieceLog)) {
                ++damaged;
            }
        }
        if (at == std::string_view::npos) {
            break;
        }
        start = at + kEntrySeparator.size();
    }
    if (report != nullptr) {
        report->damagedPieces = damaged;
    }
    return table;
}

}  // namespace bs::prefs_format
