#include "tower/floor_text.h"

#include "run/game_manager.h"

namespace bs {

void FloorText::Update() {
    if (const GameManager* game = GameManager::Inst(); game != nullptr && text) {
        text->SetText(Format(game->currentFloor));
    }
}

}  // namespace bs
