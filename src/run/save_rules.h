#pragma once
// Save rules that need no manager: the name of a new knight, and the reset of a save made by an
// early build. SaveDataManager calls these with the master names and the shared random source.

#include <functional>
#include <span>
#include <vector>

namespace bs {

class PrefsFile;

namespace save_rules {

// A uniform integer in [minInclusive, maxExclusive), as bs::Random::Range gives.
using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

// Picks the Entity_Name id of a new knight among the names not yet used and appends it to used.
// nameIds holds the ID of every name row in table order; each id in used takes away one row of
// that id. When every row is used, used restarts with the one id picked. Without any name row
// the result is -1 (no name) and used is left as it is.
int PickNewKnightNameId(std::vector<int>& used, std::span<const int> nameIds,
                        const RandomRange& range);

// GetRandomPlayerNameListId: the pick above over PlayerNameListUsed (default "4"), which is
// written back in memory; it reaches the disk with the next flush.
int GetRandomPlayerNameListId(PrefsFile& prefs, std::span<const int> nameIds,
                              const RandomRange& range);

// A save made by an early build: no ReleaseVersion entry, but a CurrentBlood entry, in a file
// read without damage (a skipped piece may have been this build's ReleaseVersion).
bool IsHaveTestVersionData(PrefsFile& prefs);

// Keeps a copy of the file as "save.prefs.early-build[.n]", then empties the store but for
// CurrentGem and IsDeleteAds, and flushes once. Both are written before the one flush, so that no
// moment on disk has the gems without the ad removal. When no copy can be kept nothing is reset
// and the result is false; false also when the flush failed (the store is reset in memory all the
// same).
bool ResetTestVersionData(PrefsFile& prefs);

}  // namespace save_rules
}  // namespace bs
