#pragma once
// Reading and writing the files of the data folder so that nothing planted there can hang the game
// or send a write elsewhere: a FIFO or a device in place of a file is refused without blocking, a
// link is never followed, and a replaced file is always whole on disk.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace bs::safe_file {

// Closes a descriptor on every path out of a function.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release();
    // Closes now and gives the close's own error number, 0 when none (a delayed write error
    // shows up here).
    int Close();

  private:
    int fd_;
};

// The message of an error number.
std::string Reason(int error);

enum class ReadOutcome { Read, Missing, Refused };

struct ReadResult {
    ReadOutcome outcome = ReadOutcome::Missing;
    int error = 0;  // why it was refused
};

// Reads the whole file when it is a regular file of at most maxBytes. A link (ELOOP), a folder
// (EISDIR), a FIFO or device (EINVAL), a larger file (EFBIG) or a read error is Refused.
ReadResult ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                           std::string& text);

enum class Durability { Synced, Unsynced };

struct WriteResult {
    bool ok = true;
    std::string step;  // what failed: "create", "write", "sync", "rename"...
    int error = 0;
    std::filesystem::path tempPath;
};

// Replaces path by a file holding text, with this mode whatever the umask. The text goes to a
// temporary file of this process's own beside it (see TempNameFor), which is renamed over path;
// a Synced write syncs the file before the rename and the folder after it. On failure the old
// file is untouched and the temporary file removed.
WriteResult ReplaceFile(const std::filesystem::path& path, std::string_view text, unsigned mode,
                        Durability durability);

// The temporary name a write to path by this process uses: "<name>.<pid>-<n>.tmp", a new n for
// every write, so that two processes (or two writes) never share one.
std::filesystem::path TempNameFor(const std::filesystem::path& path);
// Whether a file name is a temporary file of a write to the file named finalName (the old fixed
// "<name>.tmp" included).
bool IsTempNameOf(std::string_view fileName, std::string_view finalName);
// Removes the temporary files of writes to path whose writers are no longer running (a write
// killed before its rename); the number removed.
int RemoveLeftoverTempFiles(const std::filesystem::path& path);

// Opens path for appending (made with this mode when missing) when it is a regular file, not
// through a link; -1 with errno set otherwise.
int OpenForAppend(const std::filesystem::path& path, unsigned mode);

// Moves path aside to the first free name among "<path><suffix>", "<path><suffix>.2",
// "<path><suffix>.3"... without ever replacing one (an earlier copy is kept). The name used, or
// empty (errno set) when the file could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view suffix);
// The same, but a copy: path stays where it is.
std::filesystem::path CopyAside(const std::filesystem::path& path, std::string_view text,
                                std::string_view suffix);

}  // namespace bs::safe_file
