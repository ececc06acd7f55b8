// The interface text table: one row for every StringKey, found by its exact name, with a text in
// all six languages that carries the same placeholders in each.

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check_support.h"
#include "shell/string_key.h"
#include "text_placeholders.h"

namespace bs::content_check {
namespace {

using Row = Entity_StringData::Param;

constexpr std::array<std::pair<std::string_view, std::string Row::*>, 6> kLanguageColumns = {{
    {"Jp", &Row::Jp},
    {"En", &Row::En},
    {"Ch", &Row::Ch},
    {"Fr", &Row::Fr},
    {"Pr", &Row::Pr},
    {"Ko", &Row::Ko},
}};

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Full-width digits (U+FF10 to U+FF19, "\xEF\xBC\x90" to "\xEF\xBC\x99") become ASCII, so that a
// name written with the wrong kind of digit can be told apart from a name that is no key at all.
std::string WithAsciiDigits(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i + 2 < name.size() && name[i] == '\xEF' && name[i + 1] == '\xBC' &&
            name[i + 2] >= '\x90' && name[i + 2] <= '\x99') {
            out += static_cast<char>('0' + (name[i + 2] - '\x90'));
            i += 2;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace

// Every key has exactly one row, spelled exactly as its name (full-width digits included); rows
// that no key reads are reported too, since the game would never show them.
BS_CONTENT_CHECK(string_rows) {
    const MasterData* data = Need(context, MasterTable::StringData);
    if (!data) {
        return;
    }
    std::map<std::string, StringKey> byAsciiName;
    for (int value = 0; value < kStringKeyCount; ++value) {
        const StringKey key = static_cast<StringKey>(value);
        byAsciiName.emplace(WithAsciiDigits(StringKeyName(key)), key);
    }
    std::map<std::string, int> firstRow;
    ForEachRow(data->stringDataList(), [&](const Row& row, int n) {
        if (StringKeyFromName(row.Enum)) {
            const auto [where, added] = firstRow.emplace(row.Enum, n);
            if (!added) {
                Report(problems, MasterTable::StringData, n, "Enum",
                       "second row for " + row.Enum + "; the game only reads row " +
                           Text(where->second));
            }
            return;
        }
        const auto near = byAsciiName.find(WithAsciiDigits(row.Enum));
        if (near != byAsciiName.end()) {
            Report(problems, MasterTable::StringData, n, "Enum",
                   "'" + row.Enum + "' must be spelled '" +
                       std::string(StringKeyName(near->second)) +
                       "' (full-width and ASCII digits differ)");
        } else {
            Report(problems, MasterTable::StringData, n, "Enum",
                   "'" + row.Enum + "' is not the name of any StringKey");
        }
    });
    for (int value = 0; value < kStringKeyCount; ++value) {
        const std::string name(StringKeyName(static_cast<StringKey>(value)));
        if (!firstRow.count(name)) {
            Report(problems, MasterTable::StringData, 0, "Enum",
                   "no row for StringKey " + name + " (value " + Text(value) + ")");
        }
    }
}

// Each row has a text in every language, and every language carries the same placeholders, since
// the code replaces them whatever the language.
BS_CONTENT_CHECK(string_texts) {
    const MasterData* data = Need(context, MasterTable::StringData);
    if (!data) {
        return;
    }
    ForEachRow(data->stringDataList(), [&](const Row& row, int n) {
        // The first language that has a text sets the placeholders the others must match, so an
        // empty text is reported once rather than as a mismatch in every other language.
        std::string_view referenceColumn;
        Placeholders reference;
        for (const auto& [column, field] : kLanguageColumns) {
            if (!IsBlank(row.*field)) {
                referenceColumn = column;
                reference = FindPlaceholders(row.*field);
                break;
            }
        }
        for (const auto& [column, field] : kLanguageColumns) {
            const std::string& text = row.*field;
            if (IsBlank(text)) {
                Report(problems, MasterTable::StringData, n, column, row.Enum + ": text is empty");
                continue;
            }
            const Placeholders found = FindPlaceholders(text);
            if (found.strayBrace) {
                Report(problems, MasterTable::StringData, n, column,
                       row.Enum + ": a brace that is not part of a {Name} placeholder");
            }
            // The message window fills "{Player}" in every text, so one language may name the
            // knight (or ask a form of the name, "{Player|revenu|revenue}") where others do not.
            auto withoutKnight = [](std::set<std::string> names) {
                names.erase("{Player}");
                return names;
            };
            if (withoutKnight(found.names) != withoutKnight(reference.names)) {
                Report(problems, MasterTable::StringData, n, column,
                       row.Enum + ": placeholders " + Join(found.names) + " differ from " +
                           std::string(referenceColumn) + "'s " + Join(reference.names));
            }
        }
    });
}

}  // namespace bs::content_check
