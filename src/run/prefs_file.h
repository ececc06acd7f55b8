#pragma once
// The key-value store behind all saved data: a table of typed entries kept in memory for the
// whole run and written to one file in the data folder whenever Flush is called.
//
// The file is replaced atomically: a flush writes a temporary file of its own beside it, syncs it,
// renames it over the save and syncs the folder, so the file on disk is always a whole old or a
// whole new save, whenever the program is killed or the power fails. A file that cannot be read as
// a save is moved aside, and a damaged one copied aside, before anything is written over it. See
// docs/save-format.md.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "run/prefs_format.h"

namespace bs {

class PrefsFile {
  public:
    // The save file's name inside the data folder.
    static constexpr std::string_view kFileName = "save.prefs";
    // A file larger than this is damage, not a save (a full save is a few tens of kilobytes).
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

    // Synced flushes survive a power loss; Unsynced ones only a killed program (for tests and
    // benchmarks on throwaway folders). InMemory reads and writes no file at all (the
    // simulator's and the benchmarks' store, never the player's).
    enum class Durability { Synced, Unsynced, InMemory };

    // Nothing is read until the first operation.
    explicit PrefsFile(std::filesystem::path folder, Durability durability = Durability::Synced);
    // One store per file: a copy would write its own stale table over the other's.
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;
    PrefsFile(PrefsFile&&) = default;
    PrefsFile& operator=(PrefsFile&&) = default;

    bool HasEntry(std::string_view key);

    // A caller that writes the same keys again and again may give each key a number of its own
    // (below kMaxSlots; the save keys' values): the entry is then found again without hashing the
    // key while no key has come or gone.
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    static constexpr std::size_t kMaxSlots = 1024;

    // Add the key or replace its value (and kind); each sets isDirty, even for an equal value.
    void PutText(std::string_view key, std::string_view value, std::size_t slot = kNoSlot);
    void PutInt(std::string_view key, std::int32_t value, std::size_t slot = kNoSlot);
    void PutFloat(std::string_view key, float value, std::size_t slot = kNoSlot);
    void PutBool(std::string_view key, bool value, std::size_t slot = kNoSlot);
    void PutLong(std::string_view key, std::int64_t value, std::size_t slot = kNoSlot);

    // The stored value's text, whatever its kind; an absent key gets defaultValue added.
    std::string ReadText(std::string_view key, std::string_view defaultValue);
    // The stored value; an absent key gets the default added with this kind. A key stored with
    // another kind is the caller's fault: it is logged and the default returned, the entry kept.
    std::int32_t ReadInt(std::string_view key, std::int32_t defaultValue);
    float ReadFloat(std::string_view key, float defaultValue);
    bool ReadBool(std::string_view key, bool defaultValue);
    std::int64_t ReadLong(std::string_view key, std::int64_t defaultValue);

    void RemoveEntry(std::string_view key);
    // Empties the table; the file changes only at the next Flush.
    void Clear();

    // Writes the table to the file when isDirty. False (logged, previous file untouched, table
    // kept for the next flush) when the file could not be replaced, or when an unreadable file
    // stands there that could not be moved aside. isDirty stays set.
    bool Flush();
    // Empties the table and writes an empty file.
    bool Wipe();
    // Replaces the file by this text (the table serialised at a save point), as Flush does.
    bool WriteText(const std::string& text);

    // The table may differ from what was last written.
    bool IsDirty() const { return isDirty_; }

    // The kind of a stored entry; none when absent or of a kind this build does not know.
    std::optional<PrefsKind> KindOf(std::string_view key);
    const PrefsTable& Table();
    // Changes whenever a key comes or goes (not when a value changes): a reader that laid out
    // the table's keys may keep its layout while this stays the same.
    std::uint64_t KeysVersion() const { return keysVersion_; }
    const std::filesystem::path& FilePath() const { return path_; }
    // The entries whose value changed since the last call (an equal value put again is no
    // change), each at least once, appended to `changed`; false when the list was not kept (a
    // key came or went since, or too many changes to list) and every entry must be looked at.
    // The save store's text cache is its one reader.
    using Entry = PrefsTable::value_type;
    bool TakeChangedEntries(std::vector<const Entry*>& changed);
    // Whether a file of the data folder is a flush's temporary file (a flush killed before its
    // rename leaves one; it is removed when the store is next opened).
    static bool IsTempFileName(std::string_view fileName);
    // The file read at the first operation held pieces that were skipped (a copy of it was kept).
    bool WasDamaged();
    // Copies the file as it is on disk now to the first free "save.prefs<suffix>[.n]"; the copy's
    // path, or empty (errno set) when there is no file or no copy could be made.
    std::filesystem::path KeepCopyAside(std::string_view suffix);

  private:
    void EnsureLoaded();
    void Load();
    void KeepUnreadableAside(const std::string& reason);
    void Put(std::string_view key, PrefsValue value, std::size_t slot);
    void NoteChanged(const Entry& entry);
    template <typename T>
    T ReadTyped(std::string_view key, T defaultValue);
    bool WriteFileAtomically(const std::string& text);
    // The table by key through a hash of the key (a save point looks up every key).
    PrefsTable::iterator Lookup(std::string_view key);
    PrefsTable::iterator Lookup(std::string_view key, std::size_t slot);
    void Insert(std::string_view key, PrefsValue value);
    void Reindex();

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };

    std::filesystem::path folder_;
    std::filesystem::path path_;
    Durability durability_;
    PrefsTable table_;
    // Views of the table's own keys, which stay put while their entries live.
    std::unordered_map<std::string_view, PrefsTable::iterator, KeyHash, std::equal_to<>> index_;
    std::uint64_t keysVersion_ = 0;
    // A numbered key's entry, found while the keys were at the version beside it.
    struct Slot {
        PrefsTable::iterator entry;
        std::uint64_t keysVersion = 0;
    };
    std::vector<Slot> slots_;
    std::vector<const Entry*> changed_;
    bool changedListed_ = false;  // changed_ is all that changed since the last take
    bool loaded_ = false;
    bool isDirty_ = false;
    bool wasDamaged_ = false;
    // An unreadable save that could not be moved aside: writing would destroy it.
    bool mayNotWrite_ = false;
};

}  // namespace bs
