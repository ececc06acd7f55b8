#pragma once
// The one save file of the run, reachable before any manager exists (the saved language, the
// volumes and the current place are read while the scene's objects are still being created).

#include <filesystem>

#include "run/prefs_file.h"

namespace bs {

// Opens the save file in this data folder for everything that follows (start-up, tests).
void OpenSaveStore(const std::filesystem::path& dataFolder,
                   PrefsFile::Durability durability = PrefsFile::Durability::Synced);
// Closes the store (the next OpenSaveStore reads the file afresh).
void CloseSaveStore();
bool IsSaveStoreOpen();
// The open store. Opening one is part of start-up; using it before is a programming error.
PrefsFile& SaveStore();

}  // namespace bs
