#pragma once
// The monster book: every enemy defeated, in order of first defeat. The book's pages come later.

#include <vector>

#include "run/singleton.h"

namespace bs {

class MonsterCollection : public Singleton<MonsterCollection> {
  public:
    static constexpr int EventMonsterFirstId = 201;

    // Records a defeat; an id already in the book is not added again. Does not save.
    void MonsterSlay(int enemyId);
    bool IsRegistered(int enemyId) const;

    std::vector<int> registeredMonsterList;
};

}  // namespace bs
