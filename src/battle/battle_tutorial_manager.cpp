#include "battle/battle_tutorial_manager.h"

#include "run/game_manager.h"

namespace bs {

bool BattleTutorialManager::IsInTutorial() const {
    const GameManager* game = GameManager::Inst();
    return game != nullptr && game->isNewBattleTutorial && phase != Phase::Complete;
}

}  // namespace bs
