#pragma once
// The knight's statistic level, saved as PlayerCurrentLevel. The raising screen comes with the
// menus.

#include "platform/behaviour.h"

namespace bs {

class StatusManager : public Behaviour {
  public:
    int maxLevel = 999;
    int currentLevel = 1;
};

}  // namespace bs
