#pragma once
// Routes pointer presses on the canvas to the element under them, as a tap on a phone would:
// the topmost shown element that catches presses takes the tap, and the control it belongs to
// (itself or its nearest control ancestor) handles it if that control accepts presses.

#include <memory>
#include <vector>

#include "platform/input_event.h"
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

    void PointerDown(Vec2 point, PointerSource source = PointerSource::Touch);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    // The mouse over this point with no button down: the button under it (if any) is told it is
    // hovered, the one it left that it is no more.
    void PointerHover(Vec2 point);

    // A control can be pressed when it is shown, interactable, inside no locked group, and a
    // tap on its centre reaches it (nothing covers it).
    bool IsPressable(const Element& control) const;
    // Presses a control as a tap (or a mouse click) on its centre would; false (and nothing
    // happens) when it can't be pressed.
    bool Tap(Element& control, PointerSource source = PointerSource::Touch);

  private:
    void SetHovered(Element* button);

    std::vector<Element*> canvases_;
    std::weak_ptr<Element> pressed_;
    std::weak_ptr<Element> hovered_;
};

// Whether the element is a control that accepts presses right now (ignoring what covers it).
bool AcceptsPress(const Element& element);

}  // namespace bs::ui
