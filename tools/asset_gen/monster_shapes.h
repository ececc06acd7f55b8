#pragma once

#include "creature_canvas.h"
#include "monster_painter.h"
#include "rng.h"

namespace bs::assets {

// What a body plan needs to draw itself.
struct ShapeContext {
    CreatureCanvas& canvas;
    Rng& rng;
    int attribute;
    bool boss;
};

// Draws the left half of a creature of the plan on the canvas (drawing grid, centre x = 24,
// feet near y = 45). The caller mirrors and colours it.
void DrawBodyPlan(BodyPlan plan, ShapeContext& ctx);

}  // namespace bs::assets
