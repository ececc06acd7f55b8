#pragma once

#include "monster_shapes.h"

namespace bs::assets {

// The plans of the upper tower (mantis, treant, jelly, hydra, seraph, swarm), drawn like the
// others: the left half on the drawing grid, feet near y = 45; any other plan draws nothing.
void DrawUpperBodyPlan(BodyPlan plan, ShapeContext& ctx);

}  // namespace bs::assets
