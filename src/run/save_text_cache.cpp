/*
 * Keeps the encoded text of a prefs table with each entry's value, piece of text and offset, so
 * that the next call encodes only what differs. The plain Serialise compares keys and values, the
 * one with a version compares values alone while the version holds, and the one with a list
 * patches just the listed entries or falls back to the second. Lay brings the entries up to date
 * and Join puts their texts together.
 */
#include "run/save_text_cache.h"

namespace bs {

// Without a version nothing vouches for the keys at the next call, so the version and places are
// dropped and the keys get compared again.
const std::string& SaveTextCache::Serialise(const PrefsTable& table) {
    keysVersion_.reset();
    places_.clear();
    return Lay(table, false);
}

const std::string& SaveTextCache::Serialise(const PrefsTable& table, std::uint64_t keysVersion) {
    const bool sameKeys = keysVersion_ == keysVersion && entries_.size() == table.size();
    if (!sameKeys) {
        places_.clear();
    }
    keysVersion_ = keysVersion;
    const std::string& text = Lay(table, sameKeys);
    if (places_.empty()) {
        places_.reserve(table.size());
        std::size_t i = 0;
        for (const TableEntry& entry : table) {
            // The table is walked in the order of entries_, so the running index is the entry's
            // place.
            places_.emplace(&entry, i++);
        }
    }
    return text;
}

const std::string& SaveTextCache::Serialise(const PrefsTable& table, std::uint64_t keysVersion,
                                            bool listed,
                                            std::span<const TableEntry* const> changed) {
    const bool sameKeys = keysVersion_ == keysVersion && entries_.size() == table.size() &&
                          places_.size() == table.size();
    // A failed Patch may have written some entries already. Values, texts and offsets agree again
    // after each one, so the full pass below can carry on from there.
    if (listed && sameKeys && Patch(changed)) {
        return text_;
    }
    return Serialise(table, keysVersion);
}

bool SaveTextCache::Patch(std::span<const TableEntry* const> changed) {
    for (const TableEntry* tableEntry : changed) {
        const auto place = places_.find(tableEntry);
        if (place == places_.end()) {
            return false;
        }
        Entry& entry = entries_[place->second];
        if (prefs_format::SameValue(entry.value, tableEntry->second)) {
            continue;  // changed and changed back, or listed twice
        }
        entry.value = tableEntry->second;
        scratch_.clear();
        prefs_format::AppendEntry(scratch_, tableEntry->first, entry.value);
        text_.replace(entry.offset, entry.text.size(), scratch_);
        if (scratch_.size() != entry.text.size()) {
            // The entries after it move by the difference.
            const std::size_t grown = scratch_.size() - entry.text.size();  // modulo: may shrink
            // When an entry shrinks from 12 to 10 bytes, adding the wrapped difference lowers each
            // later offset by 2.
            for (std::size_t later = place->second + 1; later < entries_.size(); ++later) {
                entries_[later].offset += grown;
            }
        }
        // Swapped last, because entry.text still had to give the old length above.
        entry.text.swap(scratch_);
    }
    return true;
}

const std::string& SaveTextCache::Lay(const PrefsTable& table, bool sameKeys) {
    std::size_t i = 0;
    bool changed = !sameKeys || text_.empty();
    for (const auto& [key, value] : table) {
        if (i < entries_.size() && (sameKeys || entries_[i].key == key)) {
            Entry& entry = entries_[i];
            if (!prefs_format::SameValue(entry.value, value)) {
                entry.value = value;
                entry.text.clear();
                prefs_format::AppendEntry(entry.text, key, value);
                changed = true;
            }
        } else {
            // A key came or went: the entries from here on are laid out afresh (rare: the table
            // gains its keys in the first saves and keeps them).
            entries_.resize(i);
            Entry& entry = entries_.emplace_back(Entry{key, value, {}, 0});
            prefs_format::AppendEntry(entry.text, key, value);
            changed = true;
        }
        ++i;
    }
    // Keys gone from the table's tail are noticed only here, as the loop ends before reaching
    // their entries.
    if (i != entries_.size()) {
        changed = true;
    }
    entries_.resize(i);
    if (changed) {
        Join();
    }
    return text_;
}

void SaveTextCache::Join() {
    const std::string_view separator = prefs_format::EntrySeparator();
    std::size_t bytes = 0;
    for (const Entry& entry : entries_) {
        bytes += entry.text.size() + separator.size();
    }
    text_.clear();
    text_.reserve(bytes);
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        if (e > 0) {
            text_ += separator;
        }
        // Taken after the separator, so that Patch replaces the entry's text alone.
        entries_[e].offset = text_.size();
        text_ += entries_[e].text;
    }
}

}  // namespace bs
