#pragma once

#include <string>

#include "image.h"

namespace bs::assets {

// How important an enemy is; bosses are drawn larger and marked with a crown and an aura.
enum class MonsterRank {
    Ordinary,
    FloorBoss,  // the guardian of a floor whose number ends in 0
    Guardian,   // the guardians 901 to 919, who cannot be fled
    LastBoss,   // the enemy of floor 200
};

// The body plans a creature can be built on.
enum class BodyPlan {
    Slime,
    Beast,
    Winged,
    Humanoid,
    Floater,
    Golem,
    Spider,
    Ghost,
    Serpent,
    Plant,
    Dragon,
    Elemental,
    Knight,
    Mushroom,
    Crab,
    // The upper tower's own plans, met from the moss floors up.
    Mantis,
    Treant,
    Jelly,
    Hydra,
    Seraph,
    Swarm,
};

struct MonsterTraits {
    int id = 0;
    // Attribute code: 0 none, 1 light, 2 dark, 3 fire, 4 ice, 5 earth, 6 wind.
    int attribute = 0;
    // Words (image and English name) that may pick the body plan: a "Slime" looks like one.
    std::string hint;
};

// The rank an enemy id implies: ids 10, 20, ... 190 guard their floors, 200 is the last floor's
// boss, 901 to 919 are the guardians that cannot be fled.
MonsterRank RankOfEnemy(int id);

// Picture size in pixels for a rank (shown at three times this size in battle).
int MonsterSize(MonsterRank rank);

// The plan the creature is built on: a plan its words name, else one of its stretch's own
// plans for most creatures above floor 40, else one by chance weighted by attribute.
BodyPlan MonsterBodyPlan(const MonsterTraits& traits);

// The creature's picture: the same traits always gives the same picture.
Image PaintMonster(const MonsterTraits& traits);

}  // namespace bs::assets
