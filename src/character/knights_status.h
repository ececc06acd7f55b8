#pragma once
// The knights order: its level and experience, its records, and the current knight's
// contribution. The report, the level-up and the retirement come with the knights' hall.

#include "run/singleton.h"

namespace bs {

class KnightsStatus : public Singleton<KnightsStatus> {
  public:
    // Experience needed at the current level: the level row's StatusUp times the magnification
    // (0 when the level table has no such row).
    float GetNextExp() const;
    // Blood won from a defeated enemy counts toward the order's totals.
    void TotalBloodCount(float blood);
    void ResetLevelOfContribution() { levelOfContribution = 0; }

    int needKnightsExpMagnification = 10;
    int needRetireContribution = 100;
    int currentKnightsLevel = 1;
    float currentKnightsExp = 0;
    float currentMaxKnightExp = 0;
    float surpulsKnightExp = 0;
    float currentGetExp = 0;
    float totalGetBlood = 0;
    int deathCount = 0;
    int restartCount = 0;
    int towerProgress = 1;
    int prevTowerProgress = 1;
    int prevMonsterCollectionProgress = 0;
    int levelOfContribution = 0;
    bool isDeparture = false;
};

}  // namespace bs
