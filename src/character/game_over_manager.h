#pragma once
// The game over: whether the knight is dead, whether relics exist, and whether the current knight
// was already revived for gems. The screens come with the knights order.

#include "run/singleton.h"

namespace bs {

class GameOverManager : public Singleton<GameOverManager> {
  public:
    int revivalGemPrice = 30;
    bool isGameOver = false;
    bool isFirstDead = false;
    bool isRevivaledByGem = false;
};

}  // namespace bs
