#pragma once
// The floor label: every frame shows the current floor as "{0}F".

#include <memory>
#include <string>

#include "platform/ui/element.h"

namespace bs {

class FloorText {
  public:
    static std::string Format(int floor) { return std::to_string(floor) + "F"; }
    void Update();

    std::shared_ptr<ui::Text> text;
};

}  // namespace bs
