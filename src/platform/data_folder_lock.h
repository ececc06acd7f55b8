#pragma once
// One copy of the game per data folder: two copies saving into one folder would each replace the
// other's save with their own. The lock is an advisory lock on "bloodspire.lock" in the folder,
// released by the system however the holder ends (a kill included).

#include <filesystem>
#include <string>

#include "platform/safe_file.h"

namespace bs {

class DataFolderLock {
  public:
    static constexpr std::string_view kFileName = "bloodspire.lock";

    enum class Outcome { Held, Busy, Failed };

    // Takes the lock without waiting. Busy when another process holds it; Failed (with a reason)
    // when the lock file cannot be opened.
    static DataFolderLock Take(const std::filesystem::path& folder);

    Outcome GetOutcome() const { return outcome_; }
    bool IsHeld() const { return outcome_ == Outcome::Held; }
    // What went wrong, for a Failed lock.
    const std::string& Problem() const { return problem_; }

  private:
    DataFolderLock(Outcome outcome, safe_file::FileDescriptor fd, std::string problem);

    Outcome outcome_;
    safe_file::FileDescriptor fd_;
    std::string problem_;
};

}  // namespace bs
