#include "run/save_text_cache.h"

#include <cstring>

namespace bs {
namespace {

// Equal values write equal texts. Floats compare by their bits: 0 and -0 are equal numbers but
// are written differently.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* f = std::get_if<float>(&a)) {
        // (memcmp, not std::bit_cast, which the browser build's libc++ 13 lacks)
        return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    }
    return a == b;
}

}  // namespace

const std::string& SaveTextCache::Serialise(const PrefsTable& table) {
    keysVersion_.reset();
    return Lay(table, false);
}

const std::string& SaveTextCache::Serialise(const PrefsTable& table, std::uint64_t keysVersion) {
    const bool sameKeys = keysVersion_ == keysVersion && entries_.size() == table.size();
    keysVersion_ = keysVersion;
    return Lay(table, sameKeys);
}

const std::string& SaveTextCache::Lay(const PrefsTable& table, bool sameKeys) {
    std::size_t i = 0;
    std::size_t bytes = 0;
    bool changed = !sameKeys || text_.empty();
    for (const auto& [key, value] : table) {
        if (i < entries_.size() && (sameKeys || entries_[i].key == key)) {
            Entry& entry = entries_[i];
            if (!SameValue(entry.value, value)) {
                entry.value = value;
                entry.text.clear();
                prefs_format::AppendEntry(entry.text, key, value);
                changed = true;
            }
        } else {
            // A key came or went: the entries from here on are laid out afresh (rare: the table
            // gains its keys in the first saves and keeps them).
            entries_.resize(i);
            Entry& entry = entries_.emplace_back(Entry{key, value, {}});
            prefs_format::AppendEntry(entry.text, key, value);
            changed = true;
        }
        bytes += entries_[i].text.size();
        ++i;
    }
    if (i != entries_.size()) {
        changed = true;
    }
    entries_.resize(i);
    if (!changed) {
        return text_;
    }

    const std::string_view separator = prefs_format::EntrySeparator();
    text_.clear();
    text_.reserve(bytes + separator.size() * entries_.size());
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        if (e > 0) {
            text_ += separator;
        }
        text_ += entries_[e].text;
    }
    return text_;
}

}  // namespace bs
