#pragma once
// The floor label: every frame shows the current floor as "{0}F".

#include <memory>
#include <string>

#include "platform/ui/element.h"

namespace bs {

class FloorText {
  public:
    static std::string Format(int floor) { return std::to_string(floor) + "F"; }
    // Writes the text when the floor, or the text element, is another than it last wrote.
    void Update();

    std::shared_ptr<ui::Text> text;

  private:
    std::weak_ptr<const ui::Text> shownOn_;
    int shownFloor_ = 0;
};

}  // namespace bs
