#include "platform/shipped_folders.h"

#include <system_error>

#include "platform/engine.h"

#ifndef BLOODSPIRE_RELATIVE_SHARE_DIR
#define BLOODSPIRE_RELATIVE_SHARE_DIR "../share/games/bloodspire"
#endif

namespace bs {
namespace {

namespace fs = std::filesystem;

// How far above the program a build tree's folders may lie (tests sit two folders down).
constexpr int kBuildTreeDepth = 3;

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool HoldsContent(const fs::path& folder) {
    return IsFolder(folder / "tables");
}
bool HoldsAssets(const fs::path& folder) {
    return IsFolder(folder / "Images");
}

}  // namespace

fs::path RunningProgramFile() {
#ifdef __EMSCRIPTEN__
    // A page has no program file; its data package lays content/ and assets/ out at the root of
    // the page's file system, where a program file would stand beside them.
    return "/bloodspire";
#endif
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program;
}

ShippedFolders FindShippedFolders(const fs::path& programFile) {
    ShippedFolders found;
    if (programFile.empty()) {
        return found;
    }
    const fs::path programFolder = programFile.parent_path();
    const fs::path share = (programFolder / BLOODSPIRE_RELATIVE_SHARE_DIR).lexically_normal();
    if (HoldsContent(share / "content")) {
        found.content = share / "content";
    }
    if (HoldsAssets(share / "assets")) {
        found.assets = share / "assets";
    }
    fs::path folder = programFolder;
    for (int depth = 0; depth <= kBuildTreeDepth && !folder.empty(); ++depth) {
        if (found.content.empty() && HoldsContent(folder / "content")) {
            found.content = folder / "content";
        }
        if (found.assets.empty() && HoldsAssets(folder / "assets")) {
            found.assets = folder / "assets";
        }
        if (folder == folder.root_path()) {
            break;
        }
        folder = folder.parent_path();
    }
    return found;
}

const ShippedFolders& DefaultShippedFolders() {
    static const ShippedFolders folders = FindShippedFolders(RunningProgramFile());
    return folders;
}

fs::path CurrentContentFolder() {
    if (Engine::HasCurrent() && !Engine::Current().Device().contentFolder.empty()) {
        return Engine::Current().Device().contentFolder;
    }
    return DefaultShippedFolders().content;
}

}  // namespace bs
