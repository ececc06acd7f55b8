#pragma once
// The enemy of a battle: what a battle saves of it. Its rules come with the enemy's behaviour.

namespace bs {

struct EnemyUnit {
    float maxHp = 0;
    float currentHp = 0;
    bool isGuardBreak = false;
    float tempGuardBreak = 0;
};

}  // namespace bs
