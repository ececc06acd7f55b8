#include "run/prefs_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/log.h"

namespace bs {
namespace {

std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and reports the close's own failure (a delayed write error shows up here).
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Reads the whole file; an error number when it exists but cannot be read as a save.
int ReadAll(const std::filesystem::path& path, std::string& text, bool& exists) {
    exists = false;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        if (errno == ENOENT) {
            return 0;
        }
        exists = true;
        return errno;
    }
    exists = true;
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return errno;
    }
    if (!S_ISREG(info.st_mode)) {
        return EISDIR;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > PrefsFile::kMaxFileBytes) {
        return EFBIG;
    }
    text.reserve(static_cast<std::size_t>(info.st_size));
    std::array<char, 1 << 16> chunk;
    while (true) {
        ssize_t n = ::read(fd.Get(), chunk.data(), chunk.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return 0;
        }
        // The file may have grown since fstat.
        if (text.size() + static_cast<std::size_t>(n) > PrefsFile::kMaxFileBytes) {
            return EFBIG;
        }
        text.append(chunk.data(), static_cast<std::size_t>(n));
    }
}

}  // namespace

PrefsFile::PrefsFile(std::filesystem::path folder, Durability durability)
    : folder_(std::move(folder)),
      path_(folder_ / kFileName),
      tempPath_(folder_ / (std::string(kFileName) + ".tmp")),
      durability_(durability) {}

void PrefsFile::EnsureLoaded() {
    if (!loaded_) {
        loaded_ = true;
        Load();
    }
}

void PrefsFile::Load() {
    // A flush killed before its rename leaves its temporary file; the save itself is whole.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(tempPath_, ec)) &&
        !std::filesystem::remove(tempPath_, ec)) {
        log::Warning("Save file: could not remove the leftover " + tempPath_.string() + ": " +
                     ec.message());
    }

    std::string text;
    bool exists = false;
    int error = ReadAll(path_, text, exists);
    if (error != 0) {
        // Starting empty would let the next flush overwrite the player's save; keep its bytes.
        std::filesystem::path aside = path_;
        aside += ".unreadable";
        log::Error("Save file " + path_.string() + " cannot be read (" + Reason(error) +
                   "); starting without it, the file is kept as " + aside.string());
        std::filesystem::rename(path_, aside, ec);
        if (ec) {
            log::Error("Save file: could not move " + path_.string() + " aside: " + ec.message());
        }
        return;
    }
    if (!text.empty()) {
        table_ = prefs_format::Parse(text);
    }
}

bool PrefsFile::HasEntry(std::string_view key) {
    EnsureLoaded();
    return table_.find(key) != table_.end();
}

void PrefsFile::Put(std::string_view key, PrefsValue value) {
    EnsureLoaded();
    auto it = table_.find(key);
    if (it == table_.end()) {
        table_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    isDirty_ = true;
}

void PrefsFile::PutText(std::string_view key, std::string_view value) {
    Put(key, PrefsValue(std::in_place_type<std::string>, value));
}
void PrefsFile::PutInt(std::string_view key, std::int32_t value) {
    Put(key, PrefsValue(std::in_place_type<std::int32_t>, value));
}
void PrefsFile::PutFloat(std::string_view key, float value) {
    Put(key, PrefsValue(std::in_place_type<float>, value));
}
void PrefsFile::PutBool(std::string_view key, bool value) {
    Put(key, PrefsValue(std::in_place_type<bool>, value));
}
void PrefsFile::PutLong(std::string_view key, std::int64_t value) {
    Put(key, PrefsValue(std::in_place_type<std::int64_t>, value));
}

std::string PrefsFile::ReadText(std::string_view key, std::string_view defaultValue) {
    EnsureLoaded();
    auto it = table_.find(key);
    if (it != table_.end()) {
        return prefs_format::ValueText(it->second);
    }
    PutText(key, defaultValue);
    return std::string(defaultValue);
}

template <typename T>
T PrefsFile::ReadTyped(std::string_view key, T defaultValue) {
    EnsureLoaded();
    auto it = table_.find(key);
    if (it == table_.end()) {
        Put(key, PrefsValue(std::in_place_type<T>, defaultValue));
        return defaultValue;
    }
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
    auto it = table_.find(key);
    if (it != table_.end()) {
        table_.erase(it);
    }
    isDirty_ = true;
}

void PrefsFile::Clear() {
    EnsureLoaded();
    table_.clear();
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
    auto it = table_.find(key);
    if (it == table_.end()) {
        return std::nullopt;
    }
    return prefs_format::KindOf(it->second);
}

const PrefsTable& PrefsFile::Table() {
    EnsureLoaded();
    return table_;
}

bool PrefsFile::WriteFileAtomically(const std::string& text) {
    const bool synced = durability_ == Durability::Synced;
    auto fail = [&](std::string_view step, int error) {
        ::unlink(tempPath_.c_str());
        log::Error("Save file " + path_.string() + " not written (" + std::string(step) + ": " +
                   Reason(error) + "); the previous save is kept");
        return false;
    };

    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);  // a failure shows in the open below

    // A fresh file every time: whatever sits at the temporary name (a leftover, a planted link)
    // is removed, and O_EXCL with O_NOFOLLOW makes sure the save goes into a file of our own.
    ::unlink(tempPath_.c_str());
    FileDescriptor fd(
        ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.Valid()) {
        int error = errno;
        // Not ours to remove when the open failed (it may be a folder or a link).
        log::Error("Save file " + path_.string() + " not written (create " + tempPath_.string() +
                   ": " + Reason(error) + "); the previous save is kept");
        return false;
    }
    // The mode given to open is narrowed by the umask.
    if (::fchmod(fd.Get(), 0600) != 0) {
        return fail("set permissions", errno);
    }
    if (int error = WriteAll(fd.Get(), text); error != 0) {
        return fail("write", error);
    }
    if (synced && ::fsync(fd.Get()) != 0) {
        return fail("sync", errno);
    }
    if (int error = fd.Close(); error != 0) {
        return fail("close", error);
    }
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        return fail("rename", errno);
    }
    if (synced) {
        // The rename itself reaches the disk only with the folder.
        FileDescriptor dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!dir.Valid() || ::fsync(dir.Get()) != 0) {
            // The new save is in place and read back by the next start; only its survival of a
            // power loss in the next moments is uncertain.
            log::Warning("Save file " + path_.string() +
                         ": could not sync the folder: " + Reason(errno));
        }
    }
    return true;
}

}  // namespace bs
