/*
 * Turns the window size into a width-or-height choice once, and into a camera viewport on each
 * Apply.
 */
#include "shell/title_viewport.h"

#include "platform/engine.h"

namespace bs::components {

void AspectKeeper::Start() {
    const Vec2 shown = GetEngine().GetBackend().WindowSize();
    // A zero height gives 0 instead of a division by zero.
    currentAspect = shown.y > 0.0f ? shown.x / shown.y : 0.0f;
    matchWidth = AspectKeeperMatchesWidth(shown.x, shown.y, width, height);
}

void KeepAspect::Apply() {
    const Vec2 screen = GetEngine().GetBackend().WindowSize();
    camera = bs::KeepAspect(x, y, screen.x, screen.y);
}

}  // namespace bs::components
