#pragma once
// The save file's text, kept between save points so that a save re-encodes only the entries that
// changed since the previous one (a save point comes with every command; most of the table stays
// as it was).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "run/prefs_format.h"

namespace bs {

class SaveTextCache {
  public:
    // The same text as prefs_format::Serialise(table); valid until the next call.
    const std::string& Serialise(const PrefsTable& table);
    // The same, for a table whose keys are the same as at the previous call while `keysVersion`
    // is (PrefsFile::KeysVersion of the one store this cache serves): the keys are not compared.
    const std::string& Serialise(const PrefsTable& table, std::uint64_t keysVersion);

  private:
    const std::string& Lay(const PrefsTable& table, bool sameKeys);

    struct Entry {
        std::string key;
        PrefsValue value;
        std::string text;  // the entry as the file writes it
    };

    std::vector<Entry> entries_;  // in the table's order
    std::string text_;
    std::optional<std::uint64_t> keysVersion_;  // of the table entries_ was laid out from
};

}  // namespace bs
