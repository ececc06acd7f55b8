#pragma once
// The main scene ("Main"): every manager of the run, created in the order start-up relies on.

#include <map>
#include <optional>
#include <string>

#include "run/game_manager.h"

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
};

void BuildMainScene(Scene& scene, const MainSceneSettings& settings = {});

}  // namespace bs
