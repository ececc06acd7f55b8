#pragma once
// Draws interface trees through a Renderer, in canvas units: each element after its parent,
// children in order, opacity multiplied down through groups.

#include <vector>

#include "platform/renderer.h"
#include "platform/resources.h"
#include "platform/text_layout.h"
#include "platform/ui/element.h"

namespace bs::ui {

void Paint(const std::vector<Element*>& canvases, Renderer& renderer, Resources& resources,
           const FontMetrics& metrics, const Element* focus);

}  // namespace bs::ui
