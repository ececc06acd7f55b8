#pragma once
// The enemy's behaviour: what a battle saves of it. Its rules come with the enemy's behaviour.

namespace bs {

struct EnemyAI {
    int currentTurn = 0;
    int waitTurn = 0;
    bool isSkillWait = false;
    int stun = 0;
    int nextSkillId = -1;  // EnemySkillID of the reserved skill, -1 for none
    bool isCursedByCurrentEnemy = false;
};

}  // namespace bs
