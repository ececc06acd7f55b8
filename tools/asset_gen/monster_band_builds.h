#pragma once

#include "creature_canvas.h"

namespace bs::assets {

// Each band of ten floors also has a build of its own that reshapes whatever body plan its
// creatures have: squat and broad brutes, gaunt stalkers, hulking shoulders, bloated bellies,
// lumpy growths, segmented shells, serrated edges, crystalline steps, hourglass waists and the
// like, so that the same plan has a different silhouette in every band. The lowest band keeps
// the plain plans.
void ReshapeForBand(int band, CreatureCanvas& canvas);

}  // namespace bs::assets
