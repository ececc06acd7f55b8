/*
 * Builds the interface tree and answers questions about it: where an element lies, whether it
 * shows, how opaque it is and which element holds an id. Parents own their children through shared
 * pointers, while a child points back with a plain pointer that is cleared when the two part.
 * Adding or removing a subtree also updates the id indexes kept there and further up, which Find
 * uses instead of walking. The controls turn pointer calls into value changes and callbacks.
 */
#include "platform/ui/element.h"

#include <algorithm>
#include <cmath>

#include "platform/resources.h"
#include "platform/utf8.h"

namespace bs::ui {

Element::Element(std::string id, Rect r) : rect(r), id_(std::move(id)) {}

Element::~Element() {
    for (auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Element::AddChild(std::shared_ptr<Element> child) {
    if (!child) {
        return;
    }
    // The by-value pointer keeps the child alive while its old parent lets go of it. Adding a
    // child again to the same parent moves it to the end.
    if (child->parent_ != nullptr) {
        child->parent_->RemoveChild(*child);
    }
    child->parent_ = this;
    AddToIndexes(*child);
    children_.push_back(std::move(child));
}

void Element::RemoveChild(const Element& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it != children_.end()) {
        // Indexes hold plain pointers, so the subtree leaves them before the erase, which may
        // destroy it.
        RemoveFromIndexes(**it);
        (*it)->parent_ = nullptr;
        children_.erase(it);
    }
}

void Element::RemoveAllChildren() {
    for (auto& child : children_) {
        RemoveFromIndexes(*child);
        child->parent_ = nullptr;
    }
    children_.clear();
}

void Element::BringToFront() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& c) { return c.get() == this; });
    if (it != siblings.end()) {
        // Shifts the later siblings down one place: with B moved, A B C D becomes A C D B.
        std::rotate(it, it + 1, siblings.end());
    }
}

void Element::AddToIndexes(Element& child) {
    for (Element* e = this; e != nullptr; e = e->parent_) {
        if (IdIndex* index = e->OwnIndex()) {
            index->AddSubtree(child);
        }
    }
}

void Element::RemoveFromIndexes(const Element& child) {
    for (Element* e = this; e != nullptr; e = e->parent_) {
        if (IdIndex* index = e->OwnIndex()) {
            index->RemoveSubtree(child);
        }
    }
}

Element* Element::Find(std::string_view id) {
    if (id_ == id) {
        return this;
    }
    // The index covers the whole subtree below this element, so its answer is final, even when
    // null.
    if (const IdIndex* index = OwnIndex()) {
        return index->Find(id);
    }
    for (auto& child : children_) {
        if (Element* found = child->Find(id)) {
            return found;
        }
    }
    return nullptr;
}

void Element::Visit(const std::function<void(Element&)>& visitor) {
    visitor(*this);
    // A copy: the visitor may change the tree.
    const auto children = children_;
    for (const auto& child : children) {
        child->Visit(visitor);
    }
}

Rect Element::WorldRect() const {
    Rect world = rect;
    if (parent_ != nullptr) {
        const Rect base = parent_->WorldRect();
        world.x += base.x;
        world.y += base.y;
    }
    // Scaling keeps the centre: a 100 by 40 box at (10, 20) with scale 0.5 becomes 50 by 20 at
    // (35, 30). Children start from that shifted corner, but their own offsets and sizes are not
    // scaled by it.
    if (scale.x != 1.0f || scale.y != 1.0f) {
        const Vec2 center = world.Center();
        world.w *= scale.x;
        world.h *= scale.y;
        world.x = center.x - world.w * 0.5f;
        world.y = center.y - world.h * 0.5f;
    }
    return world;
}

bool Element::IsShownInTree() const {
    for (const Element* e = this; e != nullptr; e = e->parent_) {
        if (!e->active) {
            return false;
        }
    }
    return true;
}

float Element::EffectiveAlpha() const {
    float alpha = 1.0f;
    for (const Element* e = this; e != nullptr; e = e->parent_) {
        // Ancestors other than groups do not pass their alpha down. An image at 0.5 in a panel at
        // 0.2 in a group at 0.5 ends at 0.25.
        if (e->GetKind() == Kind::Group || e == this) {
            alpha *= e->color.a;
        }
    }
    return alpha;
}

bool Element::IsInteractableInTree() const {
    for (const Element* e = this; e != nullptr; e = e->parent_) {
        if (const auto* group = dynamic_cast<const Group*>(e); group && !group->interactable) {
            return false;
        }
    }
    return true;
}

void Image::SetNativeSize(Resources& resources, float scale) {
    const Picture& found = resources.GetPicture(picture);
    rect.w = static_cast<float>(found.width) * scale;
    rect.h = static_cast<float>(found.height) * scale;
}

Text::Text(std::string id, Rect r, std::string text)
    : Element(std::move(id), r), text_(std::move(text)) {}

std::string Text::ShownText() const {
    if (visibleCharacters < 0) {
        return text_;
    }
    return Utf8Prefix(text_, static_cast<std::size_t>(visibleCharacters));
}

float Text::ResolvedSize(const FontMetrics& metrics) const {
    if (!bestFit) {
        return style.size;
    }
    FitCache& f = fit_;
    // The metrics are compared by address, the rest by value. An unset cache has null metrics and
    // so misses on the first call.
    if (f.metrics != &metrics || f.text != text_ || f.fontKey != style.fontKey || f.w != rect.w ||
        f.h != rect.h || f.minSize != minSize || f.maxSize != maxSize ||
        f.lineSpacing != style.lineSpacing || f.wrap != style.wrap) {
        f = FitCache{&metrics, text_,   style.fontKey,     rect.w,     rect.h,
                     minSize,  maxSize, style.lineSpacing, style.wrap, 0.0f};
        f.size = BestFitSize(metrics, text_, style, {rect.w, rect.h}, minSize, maxSize);
    }
    return f.size;
}

Button::Button(std::string id, Rect r, std::string label) : Element(id, r) {
    raycastTarget = true;
    // The base got a copy of the id because the label's id is built from it here. The label
    // catches no presses itself, so they land on the button.
    label_ = Add<Text>(id + ".label", Rect{0, 0, r.w, r.h}, std::move(label));
    label_->style.hAlign = HAlign::Center;
    label_->style.vAlign = VAlign::Middle;
    label_->style.wrap = true;
}

void Button::Press() {
    if (interactable && onClick) {
        // A copy: the handler may replace the button's handler or destroy the button.
        auto handler = onClick;
        handler();
    }
}

void Button::PointerUp(Vec2, bool inside) {
    // Both flags are cleared before a handler runs, since it may destroy the button.
    const bool wasDown = pressedDown_;
    const bool byMouse = pressedByMouse_;
    pressedDown_ = false;
    pressedByMouse_ = false;
    if (!wasDown || !inside) {
        return;
    }
    if (byMouse && interactable && onMouseClick) {
        auto handler = onMouseClick;  // a copy, as in Press
        handler();
        return;
    }
    Press();
}

void Slider::SetValue(float value, bool notify) {
    // Clamping comes before the comparison, so a drag further past an end reports nothing new.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_) {
        return;
    }
    value_ = value;
    if (notify && onValueChanged) {
        onValueChanged(value_);
    }
}

void Slider::Step(int direction, float step) {
    if (direction == 0 || step <= 0.0f) {
        return;
    }
    // From 0.73 a step up reaches 0.8 and a step down 0.7, so a few presses land on round values;
    // the small margin keeps a value already on a multiple from counting as short of it.
    const float steps = value_ / step;
    // Without the margin, a value computed as 2.9999 steps would step up to 3 and seem stuck.
    const float next =
        direction > 0 ? std::floor(steps + 1e-3f) + 1.0f : std::ceil(steps - 1e-3f) - 1.0f;
    SetValue(next * step);
    // Runs even when the value could not move: from 1.0 a step up asks for 1.1, which is clamped
    // back to 1.0.
    if (onReleased) {
        onReleased(value_);
    }
}

void Slider::PointerDrag(Vec2 p) {
    const Rect world = WorldRect();
    // A zero width would divide by zero. On a slider from x 100 to 300, a pointer at 150 gives
    // 0.25.
    if (world.w > 0.0f) {
        SetValue((p.x - world.x) / world.w);
    }
}

void Slider::PointerUp(Vec2, bool) {
    if (onReleased) {
        onReleased(value_);
    }
}

CheckBox::CheckBox(std::string id, Rect r, std::string label) : Element(id, r) {
    raycastTarget = true;
    // Leaves a square of the element's height and a gap of 8 on the left: at 200 by 40 the label
    // starts at x 48 and is 152 wide.
    label_ = Add<Text>(id + ".label", Rect{r.h + 8.0f, 0, std::max(0.0f, r.w - r.h - 8.0f), r.h},
                       std::move(label));
    label_->style.vAlign = VAlign::Middle;
}

void CheckBox::SetOn(bool on, bool notify) {
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    if (notify && onValueChanged) {
        onValueChanged(isOn_);
    }
}

void CheckBox::PointerUp(Vec2, bool inside) {
    if (inside) {
        Toggle();
    }
}

Flash::Flash(std::string id) : Element(std::move(id), Rect{0, 0, kCanvasWidth, kCanvasHeight}) {
    color = Color::Red().WithAlpha(0.0f);
}

Canvas::Canvas(std::string id) : Group(std::move(id)) {
    rect = {0, 0, kCanvasWidth, kCanvasHeight};
}

}  // namespace bs::ui
