#pragma once
// The one save file of the run, reachable before any manager exists (the saved language, the
// volumes and the current place are read while the scene's objects are still being created).
//
// A save point (SaveDataManager::Save) serialises the table at once but writes the file at the
// end of the frame, so the save points of one frame cost one file write holding the state of the
// last of them. A kill between frames finds exactly what an immediate write would have left.
// Outside a frame (start-up, tests) a save point writes at once.

#include <filesystem>
#include <string>

#include "run/prefs_file.h"

namespace bs {

// Where the save goes: the file in the data folder, or memory alone (the simulator's and the
// benchmarks' setting, never the player's: every save point is serialised as for the file, and
// nothing is read or written on disk).
enum class SaveMedium { File, Memory };

// Opens the save file in this data folder for everything that follows (start-up, tests).
void OpenSaveStore(const std::filesystem::path& dataFolder,
                   PrefsFile::Durability durability = PrefsFile::Durability::Synced,
                   SaveMedium medium = SaveMedium::File);
// Closes the store (the next OpenSaveStore reads the file afresh).
void CloseSaveStore();
bool IsSaveStoreOpen();
// The open store. Opening one is part of start-up; using it before is a programming error.
PrefsFile& SaveStore();

// A save point: the table as it stands is serialised now and reaches the file at the end of the
// frame (at once outside a frame); a later save point of the same frame replaces it. A text equal
// to the one last written is not written again.
void FlushAtSavePoint();
// Writes the table now (the values the game flushes at once: gems, ad removal, the language).
// A save point waiting for the frame's end is replaced by it. False when the file could not be
// replaced (logged).
bool FlushSaveStoreNow();

// What the store has done since it was opened; a benchmark fails when a save point writes
// nothing.
struct SaveStoreCounts {
    long long savePoints = 0;    // save points and immediate flushes, each serialised
    long long fileWrites = 0;    // files written (memory: none)
    long long failedWrites = 0;  // writes that left the previous file in place
};
// The last write of the save failed (a full disk, a folder that cannot be written): the file on
// disk is the last save that succeeded, and the player is told until a write succeeds again.
bool IsSaveFailing();
SaveStoreCounts SaveStoreCounters();
// The text of the last save point or immediate flush (empty before the first).
const std::string& LastSavedText();

}  // namespace bs
