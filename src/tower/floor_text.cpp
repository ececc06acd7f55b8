/*
 * Rewrites the floor label only when its floor or its element has changed.
 */
#include "tower/floor_text.h"

#include "run/game_manager.h"

namespace bs {

void FloorText::Update() {
    if (const GameManager* game = GameManager::Inst(); game != nullptr && text) {
        // Comparing owners tells a replaced label apart even at a reused address.
        const bool sameText = !shownOn_.owner_before(text) && !text.owner_before(shownOn_);
        if (!sameText || shownFloor_ != game->currentFloor) {
            text->SetText(Format(game->currentFloor));
            shownOn_ = text;
            shownFloor_ = game->currentFloor;
        }
    }
}

}  // namespace bs
