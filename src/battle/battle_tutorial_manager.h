#pragma once
// The scripted first battle. What exists so far is what the save and the battle ask of it:
// whether the tutorial is running (the game is never saved meanwhile), the phase in which the
// enemy waits for the first turn end, and the step hook the battle calls after each action and
// enemy turn. The tutorial's own steps come with the tutorial itself.

#include "run/singleton.h"

namespace bs {

class BattleTutorialManager : public Singleton<BattleTutorialManager> {
  public:
    enum class Phase { Start, WaitPushTurnEnd, Complete };

    // While the tutorial is still to be played and not complete.
    bool IsInTutorial() const;
    // The battle's step hook; nothing yet.
    void NextEvent() {}

    Phase phase = Phase::Start;
};

}  // namespace bs
