#pragma once
// The tower seen from outside, beside the place: the picture sits at vertical position
// defaultY - distance x current floor within its window (canvas y grows downward, so a negative
// distance lowers the picture and shows higher parts of the tower as the knight climbs).

#include <memory>

#include "platform/ui/element.h"

namespace bs {

class OutsideView {
  public:
    // Builds the window and the picture under `parent`.
    void Build(ui::Element& parent, Rect window);
    // Places the picture for the current floor.
    void SetPosition();
    float PictureY(int floor) const { return defaultY - distance * static_cast<float>(floor); }

    float defaultY = 0;
    float distance = 0;
    std::shared_ptr<ui::Image> picture;
};

}  // namespace bs
