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
    for (Element* e = HitTest(point); e != nullptr; e = e->Parent()) {
        if (IsControl(*e)) {
            return e;
        }
    }
    return nullptr;
}

void InputRouter::PointerDown(Vec2 point) {
    pressed_.reset();
    Element* control = ControlAt(point);
    if (control == nullptr || !AcceptsPress(*control)) {
        return;
    }
    pressed_ = control->weak_from_this();
    control->PointerDown(point);
}

void InputRouter::PointerMove(Vec2 point) {
    if (auto control = pressed_.lock()) {
        control->PointerDrag(point);
    }
}

void InputRouter::PointerUp(Vec2 point) {
    auto control = pressed_.lock();
    pressed_.reset();
    if (!control) {
        return;
    }
    const bool inside = ControlAt(point) == control.get() && AcceptsPress(*control);
    control->PointerUp(point, inside);
}

bool InputRouter::IsPressable(const Element& control) const {
    if (!AcceptsPress(control)) {
        return false;
    }
    return ControlAt(control.WorldRect().Center()) == &control;
}

bool InputRouter::Tap(Element& control) {
    if (!IsPressable(control)) {
        return false;
    }
    const Vec2 center = control.WorldRect().Center();
    PointerDown(center);
    PointerUp(center);
    return true;
}

}  // namespace bs::ui
