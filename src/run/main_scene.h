#pragma once
// The main scene ("Main"): every manager of the run, created in the order start-up relies on.

#include <map>
#include <optional>
#include <string>

#include "data/scene_settings.h"
#include "run/game_manager.h"
#include "store/store_settings.h"

namespace bs {

class Scene;

struct MainSceneSettings {
    // Tables as CSV texts (a small world for tests); none: the content folder's tables.
    std::optional<std::map<std::string, std::string>> csvTables;
    GameManager::StoreSettings stores;
    int maxTowerFloor = 200;
    float waitTime = 0.3f;
    int defaultMoral = 5;
    int minMoral = 0;
    int maxMoral = 12;
    float transitionTime = 0.5f;  // each fade of the transition panel
    float transitionWait = 0.3f;  // what place routines wait inside a transition
    float playInterval = 0.5f;    // the message queue's pause between messages
    // The store's and adverts' settings; none: the content's.
    std::optional<StoreSettings> storeSettings;
};

// The main scene's values from the content's scene settings.
MainSceneSettings MainSceneSettingsFrom(const SceneSettings& scene);

void BuildMainScene(Scene& scene, const MainSceneSettings& settings = {});

}  // namespace bs
