#pragma once
// The game's scenes by name: "Title", "Main" and "Tutorial".

namespace bs {

class SceneManager;

void RegisterGameScenes(SceneManager& scenes);

}  // namespace bs
