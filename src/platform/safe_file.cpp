/*
 * Reads, replaces, appends to and sets aside files through POSIX calls, reporting failures as
 * error numbers. Reading and appending share one opener that accepts regular files only and does
 * not follow a link at the final name. Writing goes through a new temporary file beside the
 * target, which is renamed over it once its text is complete. The temporary names carry the
 * writer's process id, and the leftover cleanup later parses that id to tell abandoned files from
 * ones still being written. Setting aside tries numbered names in turn and relies on operations
 * that fail when the name is taken.
 */
#include "platform/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <system_error>

namespace bs::safe_file {
namespace {

// Enough numbered copies for any real history of damage; past it the folder is under attack.
constexpr int kMaxAsideCopies = 1000;

// Returns 0 or the error number. A write may take only part of the text, so the loop drops what
// was accepted and goes on: of 10000 bytes with 4096 taken, 5904 remain. Empty text succeeds
// without a call.
int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            // A signal arrived before any byte was written, so the same bytes are tried again.
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; it is cleared again once the
// file is known to be regular.
FileDescriptor OpenRegular(const std::filesystem::path& path, int flags, unsigned mode,
                           int& error) {
    FileDescriptor fd(::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode));
    if (!fd.Valid()) {
        error = errno;
        return fd;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        // The error is copied out before the return, because closing the descriptor on the way out
        // may change errno.
        error = errno;
        return FileDescriptor();
    }
    if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return FileDescriptor();
    }
    // F_SETFL replaces the status flags as a whole, so the current ones are read first and only
    // O_NONBLOCK is taken out. Otherwise the O_APPEND that OpenForAppend asks for would be lost.
    const int status = ::fcntl(fd.Get(), F_GETFL);
    if (status < 0 || ::fcntl(fd.Get(), F_SETFL, status & ~O_NONBLOCK) != 0) {
        error = errno;
        return FileDescriptor();
    }
    error = 0;
    return fd;
}

// The first copy has no number: for "save.json" and ".bad", index 1 gives "save.json.bad" and
// index 2 gives "save.json.bad.2".
std::filesystem::path AsideName(const std::filesystem::path& path, std::string_view suffix,
                                int index) {
    std::filesystem::path name = path;
    name += std::string(suffix);
    if (index > 1) {
        name += "." + std::to_string(index);
    }
    return name;
}

// The whole text must be one number in range. Empty text, trailing characters such as "12a" and an
// overflow all give false.
bool ParseNumber(std::string_view text, long long& number) {
    if (text.empty()) {
        return false;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    return ec == std::errc() && end == text.data() + text.size();
}

// The writer's process id in a temporary name, or none for the old fixed name.
std::optional<long long> WriterOf(std::string_view fileName, std::string_view finalName) {
    // The size test demands at least one character between the dot and the suffix, which keeps the
    // cuts below in range. With the final name "save.json", "save.json.812-3.tmp" leaves "812-3"
    // and yields 812.
    constexpr std::string_view kSuffix = ".tmp";
    if (fileName.size() <= finalName.size() + 1 + kSuffix.size() ||
        !fileName.starts_with(finalName) || fileName[finalName.size()] != '.' ||
        !fileName.ends_with(kSuffix)) {
        return std::nullopt;
    }
    std::string_view middle = fileName.substr(finalName.size() + 1);
    middle.remove_suffix(kSuffix.size());
    // Splitting at the first dash means the process id part can never hold a minus sign.
    const std::size_t dash = middle.find('-');
    long long pid = 0;
    long long serial = 0;
    if (dash == std::string_view::npos || !ParseNumber(middle.substr(0, dash), pid) ||
        !ParseNumber(middle.substr(dash + 1), serial)) {
        return std::nullopt;
    }
    return pid;
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep its dead number.
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.Release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// Gives up ownership: the caller must close the number returned, and the destructor no longer
// will.
int FileDescriptor::Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

// The descriptor is forgotten even when close reports an error, so the destructor does not close
// the same number again, which might by then belong to another file.
int FileDescriptor::Close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

ReadResult ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                           std::string& text) {
    text.clear();
    int error = 0;
    FileDescriptor fd = OpenRegular(path, O_RDONLY, 0, error);
    if (!fd.Valid()) {
        // Only a name that does not exist counts as Missing, so a caller can tell a first run from
        // a file that is there but cannot be used.
        if (error == ENOENT) {
            return {ReadOutcome::Missing, 0};
        }
        return {ReadOutcome::Refused, error};
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return {ReadOutcome::Refused, errno};
    }
    // An oversized file is turned down before any of it is read or memory is reserved for it.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return {ReadOutcome::Refused, EFBIG};
    }
    text.reserve(static_cast<std::size_t>(info.st_size));
    std::array<char, 1 << 16> chunk;
    while (true) {
        ssize_t n = ::read(fd.Get(), chunk.data(), chunk.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {ReadOutcome::Refused, errno};
        }
        // End of file is the only successful way out; an empty file gives Read with empty text.
        if (n == 0) {
            return {ReadOutcome::Read, 0};
        }
        // The file may have grown since fstat.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            text.clear();
            return {ReadOutcome::Refused, EFBIG};
        }
        text.append(chunk.data(), static_cast<std::size_t>(n));
    }
}

// Process 812 writing "save.json" first gets "save.json.812-1.tmp". The name stays in the target's
// folder because a rename cannot cross file systems.
std::filesystem::path TempNameFor(const std::filesystem::path& path) {
    static unsigned long long serial = 0;
    std::filesystem::path temp = path;
    temp += "." + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".tmp";
    return temp;
}

bool IsTempNameOf(std::string_view fileName, std::string_view finalName) {
    if (!fileName.starts_with(finalName) || !fileName.ends_with(".tmp")) {
        return false;
    }
    // The start and the end already match, so exactly four extra characters can only be ".tmp". A
    // final name that itself ends in ".tmp" is not mistaken for its own temporary file, since it
    // has no extra characters.
    if (fileName.size() == finalName.size() + 4) {
        return true;  // "<name>.tmp", the one name older builds used
    }
    return WriterOf(fileName, finalName).has_value();
}

int RemoveLeftoverTempFiles(const std::filesystem::path& path) {
    const std::string finalName = path.filename().string();
    std::error_code ec;
    int removed = 0;
    std::filesystem::directory_iterator entries(path.parent_path(), ec);
    if (ec) {
        return 0;
    }
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (!IsTempNameOf(name, finalName)) {
            continue;
        }
        // Signal 0 delivers nothing and only tests whether the process exists; EPERM means that it
        // does but belongs to another user. A file with this process's own id counts as abandoned,
        // so this must not run during one of its own writes. The old fixed name has no writer and
        // goes without the test.
        if (auto writer = WriterOf(name, finalName)) {
            // A live writer's file is in the middle of its write.
            const bool alive = *writer != ::getpid() &&
                               (::kill(static_cast<pid_t>(*writer), 0) == 0 || errno == EPERM);
            if (alive) {
                continue;
            }
        }
        if (::unlink(entry.path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

WriteResult ReplaceFile(const std::filesystem::path& path, std::string_view text, unsigned mode,
                        Durability durability) {
    const bool synced = durability == Durability::Synced;
    WriteResult result;
    result.tempPath = TempNameFor(path);
    // The error number is passed in by value, so the unlink here cannot overwrite the errno that
    // the caller of the lambda saw.
    auto fail = [&](std::string_view step, int error, bool removeTemp) {
        if (removeTemp) {
            ::unlink(result.tempPath.c_str());
        }
        result.ok = false;
        result.step = step;
        result.error = error;
        return result;
    };

    // O_EXCL with O_NOFOLLOW: the text goes into a new file of our own, never through a link.
    FileDescriptor fd(::open(result.tempPath.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
    if (!fd.Valid()) {
        // Not ours to remove when the open failed (it may be someone's folder or link).
        return fail("create", errno, false);
    }
    // The mode given to open is narrowed by the umask.
    if (::fchmod(fd.Get(), mode) != 0) {
        return fail("set permissions", errno, true);
    }
    // From here the order matters: text, sync, close, then rename. A failure at any of these steps
    // leaves the old file under its name.
    if (int error = WriteAll(fd.Get(), text); error != 0) {
        return fail("write", error, true);
    }
    if (synced && ::fsync(fd.Get()) != 0) {
        return fail("sync", errno, true);
    }
    // Closed explicitly rather than by the destructor, so that a late write error is noticed while
    // the old file is still in place.
    if (int error = fd.Close(); error != 0) {
        return fail("close", error, true);
    }
    if (::rename(result.tempPath.c_str(), path.c_str()) != 0) {
        return fail("rename", errno, true);
    }
    if (synced) {
        // The rename itself reaches the disk only with the folder. Past this point the new file
        // is in place; only its survival of a power loss in the next moments is uncertain.
        std::filesystem::path folder = path.parent_path();
        // A bare file name has no parent part; its folder is the current one.
        if (folder.empty()) {
            folder = ".";
        }
        FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!dir.Valid() || ::fsync(dir.Get()) != 0) {
            // Here ok stays true while step and error are set, so a caller that cares about
            // durability must look at those as well.
            result.step = "sync the folder";
            result.error = errno;
        }
    }
    return result;
}

int OpenForAppend(const std::filesystem::path& path, unsigned mode) {
    int error = 0;
    FileDescriptor fd = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, mode, error);
    if (!fd.Valid()) {
        // The invalid descriptor closes nothing on return, so this errno reaches the caller.
        errno = error;
        return -1;
    }
    // The caller now owns the descriptor and must close it.
    return fd.Release();
}

std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view suffix) {
    for (int index = 1; index <= kMaxAsideCopies; ++index) {
        const std::filesystem::path aside = AsideName(path, suffix, index);
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return aside;
        }
        // The name is taken, so the next number is tried.
        if (errno == EEXIST) {
            continue;
        }
        // EINVAL and ENOSYS mean that the no-replace rename is not supported here, and the code
        // falls through to the next method. Another error would recur with each name, so the
        // search ends with errno as it stands.
        if (errno != EINVAL && errno != ENOSYS) {
            return {};
        }
#endif
#ifdef __EMSCRIPTEN__
        // The browser's file system has neither the no-replace rename nor hard links, and the
        // page is its only user: a name found free stays free until the rename.
        struct stat taken {};
        if (::lstat(aside.c_str(), &taken) == 0) {
            continue;
        }
        if (::rename(path.c_str(), aside.c_str()) == 0) {
            return aside;
        }
        return {};
#endif
        // A file system without the no-replace rename: a hard link never replaces either.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno != EEXIST) {
            return {};
        }
    }
    errno = EEXIST;
    return {};
}

// The copy is made from the text given; path supplies only the names and is not read. Writing to a
// temporary file first means the aside name appears only once the contents are complete and
// synced.
std::filesystem::path CopyAside(const std::filesystem::path& path, std::string_view text,
                                std::string_view suffix) {
    const std::filesystem::path temp = TempNameFor(path);
    {
        FileDescriptor fd(
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!fd.Valid()) {
            return {};
        }
        int error = WriteAll(fd.Get(), text);
        if (error == 0 && ::fsync(fd.Get()) != 0) {
            error = errno;
        }
        if (error == 0) {
            error = fd.Close();
        }
        if (error != 0) {
            ::unlink(temp.c_str());
            errno = error;
            return {};
        }
    }
    for (int index = 1; index <= kMaxAsideCopies; ++index) {
        const std::filesystem::path aside = AsideName(path, suffix, index);
        // A link fails with EEXIST instead of replacing, so earlier copies survive. Once it
        // succeeds the temporary name is just a second name for the same file and can go.
        if (::link(temp.c_str(), aside.c_str()) == 0) {
            ::unlink(temp.c_str());
            return aside;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    // Kept across the unlink, which may change errno. When every name was taken this is EEXIST
    // from the last link.
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return {};
}

}  // namespace bs::safe_file
