#pragma once
// Where the program's read-only files live: the master tables and settings ("content") and the
// generated pictures and sounds ("assets"). They are found from the program's own location, so an
// installed tree can be moved as a whole and a build tree runs in place; no absolute path is built
// into the program.

#include <filesystem>

namespace bs {

struct ShippedFolders {
    std::filesystem::path content;  // empty when not found
    std::filesystem::path assets;   // empty when not found
};

// The running program's own file (/proc/self/exe), empty when the system does not say.
std::filesystem::path RunningProgramFile();

// Looks beside `programFile`:
//   1. the installed tree: <program's folder>/<relative share folder>/{content,assets}, where the
//      relative share folder is the one the install rules put the files in
//      (BLOODSPIRE_RELATIVE_SHARE_DIR, "../share/games/bloodspire" by default);
//   2. the build tree: the nearest of the program's folder and its three parents holding
//      content/tables (the build links the source's content folder there) and assets/.
// Each folder is taken from the first place that has it.
ShippedFolders FindShippedFolders(const std::filesystem::path& programFile);

// FindShippedFolders(RunningProgramFile()), looked up once per process.
const ShippedFolders& DefaultShippedFolders();

// The content folder of the running engine when there is one, else the default one: the one place
// code without a device at hand (settings read before the engine, tests) finds the content.
std::filesystem::path CurrentContentFolder();

}  // namespace bs
