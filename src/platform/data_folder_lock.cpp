/*
 * Opens the lock file, checks that it is a regular file and tries an exclusive lock, answering at
 * once with the outcome. The file's content plays no part; only the lock on the open descriptor
 * counts.
 */
#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

namespace bs {

DataFolderLock::DataFolderLock(Outcome outcome, safe_file::FileDescriptor fd, std::string problem)
    : outcome_(outcome), fd_(std::move(fd)), problem_(std::move(problem)) {}

DataFolderLock DataFolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    // Not through a link, and never blocking on a FIFO planted at the name.
    safe_file::FileDescriptor fd(
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!fd.Valid()) {
        return DataFolderLock(Outcome::Failed, safe_file::FileDescriptor(),
                              "cannot open " + path.string() + ": " + safe_file::Reason(errno));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return DataFolderLock(Outcome::Failed, safe_file::FileDescriptor(),
                              path.string() + " is not a plain file");
    }
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK is the one error that means another holder; the rest are real failures and
        // carry a reason.
        if (errno == EWOULDBLOCK) {
            return DataFolderLock(Outcome::Busy, safe_file::FileDescriptor(), {});
        }
        return DataFolderLock(Outcome::Failed, safe_file::FileDescriptor(),
                              "cannot lock " + path.string() + ": " + safe_file::Reason(errno));
    }
    // The lock lasts only while the descriptor is open, so it moves into the result, which the
    // caller must keep.
    return DataFolderLock(Outcome::Held, std::move(fd), {});
}

}  // namespace bs
