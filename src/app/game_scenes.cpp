#include "app/game_scenes.h"

#include "data/scene_settings.h"

#include "platform/scene_manager.h"
#include "run/main_scene.h"
#include "shell/standin_scenes.h"

namespace bs {

void RegisterGameScenes(SceneManager& scenes) {
    scenes.Register("Title", BuildStandInTitle);
    scenes.Register("Main", [](Scene& scene) {
        BuildMainScene(scene, MainSceneSettingsFrom(ShippedSceneSettings()));
    });
    scenes.Register("Tutorial", [](Scene&) {});
}

}  // namespace bs
