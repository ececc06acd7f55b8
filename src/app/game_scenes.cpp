#include "app/game_scenes.h"

#include "data/scene_settings.h"

#include "platform/scene_manager.h"
#include "run/main_scene.h"
#include "shell/title_scene_manager.h"
#include "shell/tutorial_scene_manager.h"

namespace bs {

void RegisterGameScenes(SceneManager& scenes) {
    scenes.Register("Title", [](Scene& scene) { BuildTitleScene(scene); });
    scenes.Register("Main", [](Scene& scene) {
        BuildMainScene(scene, MainSceneSettingsFrom(ShippedSceneSettings()));
    });
    scenes.Register("Tutorial", [](Scene& scene) { BuildTutorialScene(scene); });
}

}  // namespace bs
