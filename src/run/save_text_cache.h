#pragma once
// The save file's text, kept between save points so that a save re-encodes only the entries that
// changed since the previous one (a save point comes with every command; most of the table stays
// as it was).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "run/prefs_format.h"

namespace bs {

class SaveTextCache {
  public:
    using TableEntry = PrefsTable::value_type;

    // The same text as prefs_format::Serialise(table); valid until the next call.
    const std::string& Serialise(const PrefsTable& table);
    // The same, for a table whose keys are the same as at the previous call while `keysVersion`
    // is (PrefsFile::KeysVersion of the one store this cache serves): the keys are not compared.
    const std::string& Serialise(const PrefsTable& table, std::uint64_t keysVersion);
    // The same, told what changed since the previous call (PrefsFile::TakeChangedEntries: when
    // `listed`, `changed` holds every entry whose value changed): with the same keys only those
    // entries are looked at and their texts written over in place.
    const std::string& Serialise(const PrefsTable& table, std::uint64_t keysVersion, bool listed,
                                 std::span<const TableEntry* const> changed);

  private:
    const std::string& Lay(const PrefsTable& table, bool sameKeys);
    // The entries of `changed` into their places; false when one is not among the entries.
    bool Patch(std::span<const TableEntry* const> changed);
    void Join();

    struct Entry {
        std::string key;
        PrefsValue value;
        std::string text;        // the entry as the file writes it
        std::size_t offset = 0;  // where text_ holds it
    };

    std::vector<Entry> entries_;  // in the table's order
    std::string text_;
    std::string scratch_;                       // an entry's new text, reused
    std::optional<std::uint64_t> keysVersion_;  // of the table entries_ was laid out from
    // Each table entry's place in entries_, for the table laid out at keysVersion_ (a table's
    // entries stay where they are while its keys do).
    std::unordered_map<const TableEntry*, std::size_t> places_;
};

}  // namespace bs
