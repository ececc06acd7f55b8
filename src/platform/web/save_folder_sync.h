#pragma once
// Keeps the browser's copy of the data folder up to date. The folder is a file system in memory
// whose contents the page's script (cmake/web/storage.js) loads from IndexedDB before the game
// starts; after every frame in which the save file was replaced, the folder is written back in
// one IndexedDB transaction, so a reload or a closed tab finds either the previous save or the
// new one, whole.

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <optional>

namespace bs::web {

class SaveFolderSync {
  public:
    explicit SaveFolderSync(std::filesystem::path saveFile);

    // Called at the end of each frame, after the frame's flush: starts a write-back when the
    // save file is not the one last written back (the page queues it behind one in flight).
    void AfterFrame();

  private:
    // A flush replaces the file by a new one (a new inode), so the inode alone tells a new save;
    // the time and size catch a file rewritten in place.
    struct Version {
        ino_t inode = 0;
        std::timespec modified{};
        off_t size = 0;
        bool operator==(const Version& other) const;
    };

    std::filesystem::path saveFile_;
    std::optional<Version> written_;
    bool firstFrame_ = true;
};

}  // namespace bs::web
