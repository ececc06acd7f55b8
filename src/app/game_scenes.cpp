/*
 * Hands the scene manager one builder per scene, each of which fills the scene it is given and
 * then adds the save notice. Registration has to come before a scene is loaded by name, as the
 * program does with "Title".
 */
#include "app/game_scenes.h"

#include "data/scene_settings.h"

#include "platform/scene_manager.h"
#include "run/main_scene.h"
#include "shell/save_notice.h"
#include "shell/title_scene_manager.h"
#include "shell/tutorial_scene_manager.h"

namespace bs {

void RegisterGameScenes(SceneManager& scenes) {
    // Every scene tells the player when a save could not be written.
    scenes.Register("Title", [](Scene& scene) {
        BuildTitleScene(scene);
        AddSaveNotice(scene);
    });
    scenes.Register("Main", [](Scene& scene) {
        BuildMainScene(scene, MainSceneSettingsFrom(ShippedSceneSettings()));
        AddSaveNotice(scene);
    });
    scenes.Register("Tutorial", [](Scene& scene) {
        BuildTutorialScene(scene);
        AddSaveNotice(scene);
    });
}

}  // namespace bs
