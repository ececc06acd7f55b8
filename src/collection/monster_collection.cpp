#include "collection/monster_collection.h"

#include <algorithm>

namespace bs {

void MonsterCollection::MonsterSlay(int enemyId) {
    if (!IsRegistered(enemyId)) {
        registeredMonsterList.push_back(enemyId);
    }
}

bool MonsterCollection::IsRegistered(int enemyId) const {
    return std::find(registeredMonsterList.begin(), registeredMonsterList.end(), enemyId) !=
           registeredMonsterList.end();
}

}  // namespace bs
