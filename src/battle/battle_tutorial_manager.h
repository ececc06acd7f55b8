#pragma once
// The scripted first battle. What exists so far is what the save asks of it: whether the
// tutorial is running (the game is never saved meanwhile). The phases between the start and the
// end come with the tutorial itself.

#include "run/singleton.h"

namespace bs {

class BattleTutorialManager : public Singleton<BattleTutorialManager> {
  public:
    enum class Phase { Start, Complete };

    // While the tutorial is still to be played and not complete.
    bool IsInTutorial() const;

    Phase phase = Phase::Start;
};

}  // namespace bs
