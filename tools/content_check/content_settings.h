#pragma once
// Every section of settings.json that names rows of the tables, read for the checks that hold the
// two together. A fault of reading keeps the section's defaults: the settings file's own check
// reports it.

#include <algorithm>
#include <string>
#include <vector>

#include "check_registry.h"
#include "collection/vault_settings.h"
#include "data/content_limits.h"
#include "data/scene_settings.h"
#include "tower/rooms_settings.h"
#include "tower/traders_settings.h"

namespace bs::content_check {

inline constexpr const char* kSettingsFile = "settings.json";

struct ContentSettings {
    SceneSettings scene;
    RoomsSettings rooms;
    VaultSettings vault;
    TradersSettings traders;
};

inline ContentSettings ReadContentSettings(const Context& context) {
    const std::filesystem::path file = context.contentDir / kSettingsFile;
    std::vector<std::string> unread;
    ContentSettings settings;
    settings.scene = LoadSceneSettings(file, unread);
    settings.rooms.Load(file, unread);
    VaultSettings vault;
    if (vault.Load(file)) {
        settings.vault = vault;
    }
    settings.traders.Load(file, unread);
    return settings;
}

// The tower's highest floor, within what any tower may have (the settings' check reports more).
inline int TopFloor(const ContentSettings& settings) {
    return std::clamp(settings.scene.maxTowerFloor, 1, content_limits::kMaxTowerFloor);
}

inline void ReportSetting(std::vector<Problem>& problems, std::string path, std::string what) {
    problems.push_back({kSettingsFile, 0, std::move(path), std::move(what)});
}

}  // namespace bs::content_check
