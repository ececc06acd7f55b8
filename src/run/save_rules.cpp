/*
 * Chooses name ids for new knights and strips a store made by an early build down to two values,
 * all on a PrefsFile handed in by the caller. The name pick decodes the used list, lets
 * PickNewKnightNameId change it and puts it back without flushing. The reset copies the file aside
 * first, then clears, refills and flushes the store itself. It does not ask IsHaveTestVersionData
 * on its own, so the caller has to.
 */
#include "run/save_rules.h"

#include <algorithm>
#include <cerrno>

#include "platform/log.h"
#include "platform/safe_file.h"
#include "run/prefs_file.h"
#include "run/save_codec.h"
#include "run/save_key.h"

namespace bs::save_rules {
namespace {

constexpr std::string_view kDefaultNameListUsed = "4";
constexpr int kDefaultGem = 100;

}  // namespace

int PickNewKnightNameId(std::vector<int>& used, std::span<const int> nameIds,
                        const RandomRange& range) {
    if (nameIds.empty()) {
        return -1;
    }
    std::vector<int> candidates(nameIds.begin(), nameIds.end());
    // Rows {4, 4, 7} with used {4} leave {4, 7}, so a doubled id can be drawn twice. A used id
    // without a row is skipped.
    for (int id : used) {
        auto row = std::find(candidates.begin(), candidates.end(), id);
        if (row != candidates.end()) {
            candidates.erase(row);
        }
    }
    if (candidates.empty()) {
        used.clear();
        candidates.assign(nameIds.begin(), nameIds.end());
    }
    // At least 1 here, since nameIds is not empty; the clamp below needs its upper bound to be no
    // less than 0.
    const int size = static_cast<int>(candidates.size());
    // A random source outside its range must not read outside the list.
    const int index = std::clamp(range(0, size), 0, size - 1);
    const int id = candidates[static_cast<std::size_t>(index)];
    used.push_back(id);
    return id;
}

int GetRandomPlayerNameListId(PrefsFile& prefs, std::span<const int> nameIds,
                              const RandomRange& range) {
    const std::string_view key = SaveKeyName(SaveKey::PlayerNameListUsed);
    std::vector<int> used = save_codec::DecodeIntList(prefs.ReadText(key, kDefaultNameListUsed));
    const int id = PickNewKnightNameId(used, nameIds, range);
    if (id != -1) {
        prefs.PutText(key, save_codec::EncodeIntList(used));
    }
    return id;
}

bool IsHaveTestVersionData(PrefsFile& prefs) {
    return !prefs.HasEntry(SaveKeyName(SaveKey::ReleaseVersion)) &&
           prefs.HasEntry(SaveKeyName(SaveKey::CurrentBlood)) && !prefs.WasDamaged();
}

bool ResetTestVersionData(PrefsFile& prefs) {
    // The reset drops the knight; a save taken for an early build's by mistake must stay whole.
    const std::filesystem::path copy = prefs.KeepCopyAside(".early-build");
    // ENOENT is taken as having no file to copy, which does not stop the reset.
    if (copy.empty() && errno != ENOENT) {
        // Saved first, because building the message may overwrite errno.
        const int error = errno;
        log::Error("Save file " + prefs.FilePath().string() +
                   " looks like an early build's, but is not reset: no copy could be kept (" +
                   safe_file::Reason(error) + ")");
        return false;
    }
    log::Warning(
        "Save file " + prefs.FilePath().string() +
        " was made by an early build: only its gems and ad removal are kept" +
        (copy.empty() ? std::string() : "; the file as it was is kept as " + copy.string()));
    const std::string_view gemKey = SaveKeyName(SaveKey::CurrentGem);
    const std::string_view adsKey = SaveKeyName(SaveKey::IsDeleteAds);
    // Both values must be read before Clear empties the store.
    const int gems = prefs.ReadInt(gemKey, kDefaultGem);
    const bool isDeleteAds = prefs.ReadBool(adsKey, false);
    prefs.Clear();
    prefs.PutInt(gemKey, gems);
    prefs.PutBool(adsKey, isDeleteAds);
    return prefs.Flush();
}

}  // namespace bs::save_rules
