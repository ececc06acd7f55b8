#pragma once
// Routes pointer presses on the canvas to the element under them, as a tap on a phone would:
// the topmost shown element that catches presses takes the tap, and the control it belongs to
// (itself or its nearest control ancestor) handles it if that control accepts presses.

#include <memory>
#include <vector>

#include "platform/ui/element.h"

namespace bs::ui {

class InputRouter {
  public:
    // The canvases to route to, lowest first (as drawn).
    void SetCanvases(const std::vector<Element*>& canvases) {
        if (canvases != canvases_) {
            canvases_ = canvases;
        }
    }

    // The topmost element that catches a press at this canvas point, or null.
    Element* HitTest(Vec2 point) const;
    // The control that would handle a press at this point, or null.
    Element* ControlAt(Vec2 point) const;

    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);

    // A control can be pressed when it is shown, interactable, inside no locked group, and a
    // tap on its centre reaches it (nothing covers it).
    bool IsPressable(const Element& control) const;
    // Presses a control as a tap on its centre would; false (and nothing happens) when it
    // can't be pressed.
    bool Tap(Element& control);

  private:
    std::vector<Element*> canvases_;
    std::weak_ptr<Element> pressed_;
};

// Whether the element is a control that accepts presses right now (ignoring what covers it).
bool AcceptsPress(const Element& element);

}  // namespace bs::ui
