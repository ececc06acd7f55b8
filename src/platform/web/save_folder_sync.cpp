/*
 * Compares the save file's inode, time and size after a frame with those last handed to the page,
 * and asks the page's script to write when they differ.
 */
#include "platform/web/save_folder_sync.h"

#include <emscripten.h>
#include <sys/stat.h>

namespace bs::web {

bool SaveFolderSync::Version::operator==(const Version& other) const {
    return inode == other.inode && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec && size == other.size;
}

SaveFolderSync::SaveFolderSync(std::filesystem::path saveFile) : saveFile_(std::move(saveFile)) {}

void SaveFolderSync::AfterFrame() {
    // Stays empty when stat fails, so a save file that vanishes counts as a change too.
    std::optional<Version> now;
    struct stat info {};
    if (::stat(saveFile_.c_str(), &info) == 0) {
        now = Version{info.st_ino, info.st_mtim, info.st_size};
    }
    // The first frame writes back what start-up made (the device id, a first save).
    if (!firstFrame_ && now == written_) {
        return;
    }
    firstFrame_ = false;
    written_ = now;
    const std::string file = saveFile_.string();
    EM_ASM({ Module.bloodspireSaves.write(UTF8ToString($0)); }, file.c_str());
}

}  // namespace bs::web
