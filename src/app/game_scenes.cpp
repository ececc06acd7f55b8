#include "app/game_scenes.h"

#include "platform/scene_manager.h"
#include "shell/standin_scenes.h"

namespace bs {

void RegisterGameScenes(SceneManager& scenes) {
    scenes.Register("Title", BuildStandInTitle);
    scenes.Register("Main", BuildStandInMain);
    scenes.Register("Tutorial", [](Scene&) {});
}

}  // namespace bs
