/*
 * Every public operation that touches the table first goes through EnsureLoaded, which reads the
 * file once and builds a hash index over the table's keys. Puts and reads then find their entry by
 * index or by a numbered slot, and a change marks the store dirty without touching the disk. A
 * counter of key changes, keysVersion_, tells when kept iterators are stale, and a list of changed
 * entries lets a reader skip the unchanged ones. Flush, Wipe and WriteText all end in one function
 * that replaces the file.
 */
#include "run/prefs_file.h"

#include <cerrno>
#include <utility>

#include "platform/log.h"
#include "platform/safe_file.h"

namespace bs {
namespace {

// Whether the text holds anything but blanks (an empty or blank file holds no knight to keep).
bool HasContent(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

}  // namespace

// path_ is built from the member folder_, not from the parameter, which has been moved from by
// then; this relies on folder_ being declared before path_ in the class.
PrefsFile::PrefsFile(std::filesystem::path folder, Durability durability)
    : folder_(std::move(folder)), path_(folder_ / kFileName), durability_(durability) {}

bool PrefsFile::IsTempFileName(std::string_view fileName) {
    return safe_file::IsTempNameOf(fileName, kFileName);
}

// The flag goes up before the load, so the file is read at most once per store, whatever Load
// finds.
void PrefsFile::EnsureLoaded() {
    if (!loaded_) {
        loaded_ = true;
        Load();
        // Needed even when Load found nothing: it raises keysVersion_ from 0 to 1. A fresh slot
        // holds version 0 and the end iterator, so at version 0 Lookup would take it for current
        // and dereference the end.
        Reindex();
    }
}

bool PrefsFile::WasDamaged() {
    EnsureLoaded();
    return wasDamaged_;
}

void PrefsFile::KeepUnreadableAside(const std::string& reason) {
    // Starting empty would let the next flush overwrite the player's save; keep its bytes. Each
    // unreadable file gets a name of its own, so a second one never replaces the first.
    const std::filesystem::path aside = safe_file::MoveAside(path_, ".unreadable");
    if (aside.empty()) {
        // errno is taken before the message is built, since the string and log calls may change
        // it.
        const int error = errno;
        mayNotWrite_ = true;
        log::Error("Save file " + path_.string() + " cannot be read (" + reason +
                   ") nor moved aside (" + safe_file::Reason(error) +
                   "); the game will not save over it");
        return;
    }
    log::Error("Save file " + path_.string() + " cannot be read (" + reason +
               "); a new game starts, the file is kept as " + aside.string());
}

void PrefsFile::Load() {
    if (durability_ == Durability::InMemory) {
        return;
    }
    // A flush killed before its rename leaves its temporary file; the save itself is whole.
    safe_file::RemoveLeftoverTempFiles(path_);

    std::string text;
    const safe_file::ReadResult read = safe_file::ReadRegularFile(path_, kMaxFileBytes, text);
    if (read.outcome == safe_file::ReadOutcome::Missing) {
        // No file yet is a normal first start: the table stays empty and nothing is logged.
        return;
    }
    if (read.outcome == safe_file::ReadOutcome::Refused) {
        KeepUnreadableAside(read.error == ELOOP ? "it is a link" : safe_file::Reason(read.error));
        return;
    }
    if (text.empty()) {
        return;
    }
    prefs_format::ParseReport report;
    table_ = prefs_format::Parse(text, &report);
    // An empty table from a file with text in it means nothing could be read, so the whole file is
    // moved away; a file of blanks only is simply an empty save.
    if (table_.empty() && HasContent(text)) {
        KeepUnreadableAside("no entry in it reads");
        return;
    }
    if (report.damagedPieces > 0) {
        // The next flush writes only what was read; the skipped pieces live on in the copy.
        wasDamaged_ = true;
        const std::filesystem::path copy = safe_file::CopyAside(path_, text, ".damaged");
        if (copy.empty()) {
            const int error = errno;
            log::Error(
                "Save file " + path_.string() + ": " + std::to_string(report.damagedPieces) +
                " damaged entries skipped, and no copy could be kept: " + safe_file::Reason(error));
        } else {
            log::Warning(
                "Save file " + path_.string() + ": " + std::to_string(report.damagedPieces) +
                " damaged entries skipped; the file as it was is kept as " + copy.string());
        }
    }
}

PrefsTable::iterator PrefsFile::Lookup(std::string_view key) {
    const auto found = index_.find(key);
    return found == index_.end() ? table_.end() : found->second;
}

// Finds the entry through the caller's slot and falls back to the hash. With slots_ empty, slot 5
// grows it to six stale slots; the first hit fills the slot, and later calls skip the hash until
// keysVersion_ moves.
PrefsTable::iterator PrefsFile::Lookup(std::string_view key, std::size_t slot) {
    // kNoSlot is the largest size_t, so it takes this way out too.
    if (slot >= kMaxSlots) {
        return Lookup(key);
    }
    if (slot >= slots_.size()) {
        slots_.resize(slot + 1, Slot{table_.end(), 0});
    }
    Slot& kept = slots_[slot];
    // Version 0 is never current: Reindex at the first operation makes it 1 at least.
    if (kept.keysVersion == keysVersion_ && kept.entry->first == key) {
        return kept.entry;
    }
    const auto found = Lookup(key);
    // An absent key is not remembered, so a slot never pairs the current version with the end
    // iterator.
    if (found != table_.end()) {
        kept = Slot{found, keysVersion_};
    }
    return found;
}

// Lists an entry by its address, possibly more than once. With 3 entries in the table, three
// changes are listed and the fourth drops the list, even if all were to one key.
void PrefsFile::NoteChanged(const Entry& entry) {
    if (!changedListed_) {
        return;
    }
    // A long run of changes between two takes (puts without a save point) is cheaper to find
    // again by looking at every entry.
    if (changed_.size() >= table_.size()) {
        changedListed_ = false;
        changed_.clear();
        return;
    }
    changed_.push_back(&entry);
}

// Hands over the list and starts a new one. After false the caller must look at every entry, but
// changes from then on are listed again. The pointers hold only while their entries stay in the
// table.
bool PrefsFile::TakeChangedEntries(std::vector<const Entry*>& changed) {
    EnsureLoaded();
    const bool listed = changedListed_;
    if (listed) {
        changed.insert(changed.end(), changed_.begin(), changed_.end());
    }
    changed_.clear();
    changedListed_ = true;
    return listed;
}

void PrefsFile::Insert(std::string_view key, PrefsValue value) {
    const auto it = table_.emplace(std::string(key), std::move(value)).first;
    // The index key must view the table's own copy of the key, as the caller's text may be gone
    // after the call.
    index_.emplace(it->first, it);
    ++keysVersion_;
    // The list of changes covers values only, so a new key ends it until the next take.
    changedListed_ = false;
    changed_.clear();
}

void PrefsFile::Reindex() {
    index_.clear();
    index_.reserve(table_.size());
    for (auto it = table_.begin(); it != table_.end(); ++it) {
        index_.emplace(it->first, it);
    }
    ++keysVersion_;
    changedListed_ = false;
    changed_.clear();
}

bool PrefsFile::HasEntry(std::string_view key) {
    EnsureLoaded();
    return Lookup(key) != table_.end();
}

void PrefsFile::Put(std::string_view key, PrefsValue value, std::size_t slot) {
    EnsureLoaded();
    auto it = Lookup(key, slot);
    if (it == table_.end()) {
        Insert(key, std::move(value));
    } else if (!prefs_format::SameValue(it->second, value)) {
        it->second = std::move(value);
        NoteChanged(*it);
    }
    isDirty_ = true;
}

void PrefsFile::PutText(std::string_view key, std::string_view value, std::size_t slot) {
    // A save point writes every list again, mostly unchanged: no new copy of an equal text.
    EnsureLoaded();
    if (auto it = Lookup(key, slot); it != table_.end()) {
        if (auto* text = std::get_if<std::string>(&it->second)) {
            if (*text != value) {
                text->assign(value);
                NoteChanged(*it);
            }
            isDirty_ = true;
            return;
        }
    }
    // Reached when the key is absent or holds another kind; Put then adds the entry or replaces
    // value and kind together.
    Put(key, PrefsValue(std::in_place_type<std::string>, value), slot);
}
void PrefsFile::PutInt(std::string_view key, std::int32_t value, std::size_t slot) {
    Put(key, PrefsValue(std::in_place_type<std::int32_t>, value), slot);
}
void PrefsFile::PutFloat(std::string_view key, float value, std::size_t slot) {
    Put(key, PrefsValue(std::in_place_type<float>, value), slot);
}
void PrefsFile::PutBool(std::string_view key, bool value, std::size_t slot) {
    Put(key, PrefsValue(std::in_place_type<bool>, value), slot);
}
void PrefsFile::PutLong(std::string_view key, std::int64_t value, std::size_t slot) {
    Put(key, PrefsValue(std::in_place_type<std::int64_t>, value), slot);
}

std::string PrefsFile::ReadText(std::string_view key, std::string_view defaultValue) {
    EnsureLoaded();
    auto it = Lookup(key);
    if (it != table_.end()) {
        return prefs_format::ValueText(it->second);
    }
    // Reading an absent key therefore adds an entry, makes the store dirty and moves keysVersion_.
    PutText(key, defaultValue);
    return std::string(defaultValue);
}

template <typename T>
T PrefsFile::ReadTyped(std::string_view key, T defaultValue) {
    EnsureLoaded();
    auto it = Lookup(key);
    if (it == table_.end()) {
        Put(key, PrefsValue(std::in_place_type<T>, defaultValue), kNoSlot);
        return defaultValue;
    }
    // The kind must match exactly, with no conversion: a number stored by PutLong and read by
    // ReadInt gives the default.
    if (const T* value = std::get_if<T>(&it->second)) {
        return *value;
    }
    log::Warning("Save file: key " + std::string(key) +
                 " holds another kind of value; its default is used");
    return defaultValue;
}

std::int32_t PrefsFile::ReadInt(std::string_view key, std::int32_t defaultValue) {
    return ReadTyped<std::int32_t>(key, defaultValue);
}
float PrefsFile::ReadFloat(std::string_view key, float defaultValue) {
    return ReadTyped<float>(key, defaultValue);
}
bool PrefsFile::ReadBool(std::string_view key, bool defaultValue) {
    return ReadTyped<bool>(key, defaultValue);
}
std::int64_t PrefsFile::ReadLong(std::string_view key, std::int64_t defaultValue) {
    return ReadTyped<std::int64_t>(key, defaultValue);
}

void PrefsFile::RemoveEntry(std::string_view key) {
    EnsureLoaded();
    auto it = Lookup(key);
    if (it != table_.end()) {
        // The index goes first, because its key is a view into the table entry erased next.
        index_.erase(std::string_view(it->first));
        table_.erase(it);
        ++keysVersion_;
        changedListed_ = false;
        changed_.clear();
    }
    isDirty_ = true;
}

void PrefsFile::Clear() {
    EnsureLoaded();
    index_.clear();
    table_.clear();
    // The slots keep their old iterators; the new version is what stops Lookup from using them.
    ++keysVersion_;
    changedListed_ = false;
    changed_.clear();
    isDirty_ = true;
}

bool PrefsFile::Flush() {
    EnsureLoaded();
    if (!isDirty_) {
        return true;
    }
    // isDirty stays set: every later flush writes the file again.
    return WriteFileAtomically(prefs_format::Serialise(table_));
}

bool PrefsFile::Wipe() {
    // Replacing the file by an empty one, rather than deleting it first, leaves no moment
    // without a file.
    Clear();
    return Flush();
}

std::optional<PrefsKind> PrefsFile::KindOf(std::string_view key) {
    EnsureLoaded();
    auto it = Lookup(key);
    if (it == table_.end()) {
        return std::nullopt;
    }
    return prefs_format::KindOf(it->second);
}

const PrefsTable& PrefsFile::Table() {
    EnsureLoaded();
    return table_;
}

// Copies what is on disk, so puts not yet flushed are missing from the copy.
std::filesystem::path PrefsFile::KeepCopyAside(std::string_view suffix) {
    std::string text;
    const safe_file::ReadResult read = safe_file::ReadRegularFile(path_, kMaxFileBytes, text);
    if (read.outcome != safe_file::ReadOutcome::Read) {
        errno = read.outcome == safe_file::ReadOutcome::Missing ? ENOENT : read.error;
        return {};
    }
    return safe_file::CopyAside(path_, text, suffix);
}

bool PrefsFile::WriteText(const std::string& text) {
    // Loading first gives an unreadable or damaged file its chance to be set aside before this
    // text replaces it. The table and isDirty_ are left as they are.
    EnsureLoaded();
    return WriteFileAtomically(text);
}

bool PrefsFile::WriteFileAtomically(const std::string& text) {
    if (durability_ == Durability::InMemory) {
        return true;
    }
    if (mayNotWrite_) {
        log::Error("Save file " + path_.string() +
                   " not written: the unreadable file there could not be moved aside");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);  // a failure shows in the write below
    const safe_file::WriteResult written =
        safe_file::ReplaceFile(path_, text, 0600,
                               durability_ == Durability::Synced ? safe_file::Durability::Synced
                                                                 : safe_file::Durability::Unsynced);
    if (!written.ok) {
        log::Error("Save file " + path_.string() + " not written (" + written.step + " " +
                   written.tempPath.filename().string() + ": " + safe_file::Reason(written.error) +
                   "); the previous save is kept");
        return false;
    }
    // Here the new text is already in place and only a later step failed, so it is a warning and
    // the write still counts as done.
    if (written.error != 0) {
        log::Warning("Save file " + path_.string() + ": could not " + written.step + ": " +
                     safe_file::Reason(written.error));
    }
    return true;
}

}  // namespace bs
