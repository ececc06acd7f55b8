#pragma once
// The save file as it lies on disk at one moment, read with the game's own parser, and the
// checks that it is a whole save the game could have written.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "run/prefs_format.h"

namespace bs::soak {

struct SaveSnapshot {
    bool exists = false;
    std::string text;  // the file as read
    PrefsTable table;
    // Purchases paid and not yet granted, which a restart delivers (the store's ledger, read at
    // the same moment).
    std::vector<std::string> pendingPurchases;
    // Why the file is not a whole save; empty when it is one.
    std::vector<std::string> problems;
};

// Reads save.prefs in the data folder. A missing file is no save (not a problem).
SaveSnapshot ReadSaveSnapshot(const std::filesystem::path& dataFolder);

// The checks on a save's text, which also fill `table`: the text must read back to itself
// (nothing skipped, cut off or doubled), every entry must carry one of the five tags, and every
// key must be one of the game's keys, stored with its own kind, or a component's own key
// ("ReviewManager.IsReviewed", "Purchaser.GrantedUnconfirmed").
std::vector<std::string> CheckSaveText(std::string_view text, PrefsTable& table);

// The game's keys of `before` that `after` lacks. Reads add keys and saves write every group, so
// a save of the same data folder never loses one. Components' own keys may come and go.
std::vector<std::string> LostKeys(const PrefsTable& before, const PrefsTable& after);

}  // namespace bs::soak
