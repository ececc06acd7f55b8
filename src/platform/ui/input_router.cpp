/*
 * Turns pointer positions into calls on the control under them. A press finds the topmost element
 * that catches it, climbs to the control it belongs to and remembers that control; moves and the
 * release then go to it wherever the pointer is. The pressed and hovered controls are held weakly,
 * so either may be destroyed in between.
 */
#include "platform/ui/input_router.h"

namespace bs::ui {
namespace {

bool IsControl(const Element& e) {
    const Kind kind = e.GetKind();
    return kind == Kind::Button || kind == Kind::Slider || kind == Kind::CheckBox;
}

Element* HitTestTree(Element& element, Vec2 point) {
    if (!element.active) {
        return nullptr;
    }
    // Children draw over their parent, later siblings over earlier ones.
    const auto& children = element.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Element* hit = HitTestTree(**it, point)) {
            return hit;
        }
    }
    // Tested after the children and without clipping them, so a child reaching outside its parent
    // can still be hit.
    if (element.raycastTarget && element.WorldRect().Contains(point)) {
        return &element;
    }
    return nullptr;
}

}  // namespace

bool AcceptsPress(const Element& element) {
    if (!element.IsShownInTree() || !element.IsInteractableInTree()) {
        return false;
    }
    // The element's own flag comes last; hidden or locked ancestors have already refused above.
    switch (element.GetKind()) {
        case Kind::Button:
            return static_cast<const Button&>(element).interactable;
        case Kind::Slider:
            return static_cast<const Slider&>(element).interactable;
        case Kind::CheckBox:
            return static_cast<const CheckBox&>(element).interactable;
        default:
            return false;
    }
}

Element* InputRouter::HitTest(Vec2 point) const {
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        if (Element* hit = HitTestTree(**it, point)) {
            return hit;
        }
    }
    return nullptr;
}

Element* InputRouter::ControlAt(Vec2 point) const {
    // Climbing lets a catching picture inside a button count as the button. A catching panel with
    // no control above it yields null, so it blocks what lies behind.
    for (Element* e = HitTest(point); e != nullptr; e = e->Parent()) {
        if (IsControl(*e)) {
            return e;
        }
    }
    return nullptr;
}

void InputRouter::PointerDown(Vec2 point, PointerSource source) {
    pressed_.reset();
    Element* control = ControlAt(point);
    if (control == nullptr || !AcceptsPress(*control)) {
        return;
    }
    pressed_ = control->weak_from_this();
    control->PointerDown(point);
    // PointerDown is not told the source, so the router marks a mouse press itself.
    if (control->GetKind() == Kind::Button) {
        static_cast<Button*>(control)->pressedByMouse_ = source == PointerSource::Mouse;
    }
}

void InputRouter::PointerHover(Vec2 point) {
    Element* control = ControlAt(point);
    SetHovered(control != nullptr && control->GetKind() == Kind::Button ? control : nullptr);
}

void InputRouter::SetHovered(Element* button) {
    const auto before = hovered_.lock();
    if (before.get() == button) {
        return;
    }
    // The new state is stored before the handlers run, so a handler that reads or changes the
    // hover sees it up to date.
    hovered_.reset();
    if (button != nullptr) {
        hovered_ = button->weak_from_this();
    }
    // Copies: a handler may replace the button's handlers or remove the button.
    if (before) {
        if (auto left = static_cast<Button&>(*before).onHover) {
            left(false);
        }
    }
    if (button != nullptr) {
        if (auto entered = static_cast<Button*>(button)->onHover) {
            entered(true);
        }
    }
}

void InputRouter::PointerMove(Vec2 point) {
    if (auto control = pressed_.lock()) {
        control->PointerDrag(point);
    }
}

void InputRouter::PointerUp(Vec2 point) {
    // The lock keeps the control alive through its handlers, and the reset comes first so that a
    // press begun by a handler is not lost.
    auto control = pressed_.lock();
    pressed_.reset();
    if (!control) {
        return;
    }
    // A control that was covered, hidden or locked while held still gets its release, but as
    // outside, so a button clears its pressed state without clicking.
    const bool inside = ControlAt(point) == control.get() && AcceptsPress(*control);
    control->PointerUp(point, inside);
}

bool InputRouter::IsPressable(const Element& control) const {
    if (!AcceptsPress(control)) {
        return false;
    }
    // Only the centre is tested: a control covered there is refused even if its edges are free.
    return ControlAt(control.WorldRect().Center()) == &control;
}

bool InputRouter::Tap(Element& control, PointerSource source) {
    if (!IsPressable(control)) {
        return false;
    }
    // Pressing at the centre means that tapping a slider sets it to 0.5.
    const Vec2 center = control.WorldRect().Center();
    PointerDown(center, source);
    PointerUp(center);
    return true;
}

}  // namespace bs::ui
