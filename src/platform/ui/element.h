#pragma once
// Interface elements: a tree laid out on the portrait canvas. Every element has a stable text id
// (for example "place.command.2" or "dialog.yes") that the scripted driver and the tests use.
//
// Positions are the top-left corner relative to the parent's top-left; the canvas is 720 wide
// and 1280 high. Game code builds the tree and changes fields; a backend draws it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/text_layout.h"
#include "platform/ui/id_index.h"

namespace bs {
class Resources;
}

namespace bs::ui {

enum class Kind { Panel, Image, Text, Button, Slider, CheckBox, Group, Flash };

class Element : public std::enable_shared_from_this<Element> {
  public:
    explicit Element(std::string id, Rect rect = {});
    // A child kept alive elsewhere no longer points at its parent.
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    virtual Kind GetKind() const = 0;

    const std::string& Id() const { return id_; }

    // The tree.
    template <class T, class... Args>
    std::shared_ptr<T> Add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        AddChild(child);
        return child;
    }
    void AddChild(std::shared_ptr<Element> child);
    void RemoveChild(const Element& child);
    void RemoveAllChildren();
    // Moves this element to the end of its parent's children, so it draws on top.
    void BringToFront();
    Element* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<Element>>& Children() const { return children_; }
    // The first element with this id in this subtree (depth first), or null.
    Element* Find(std::string_view id);
    template <class T>
    T* FindAs(std::string_view id) {
        return dynamic_cast<T*>(Find(id));
    }
    // Visits this subtree in drawing order.
    void Visit(const std::function<void(Element&)>& visitor);

    // Placement and look.
    Rect rect;                     // position relative to the parent, and size
    Vec2 scale{1.0f, 1.0f};        // around the centre
    Color color = Color::White();  // tint; its alpha is the element's own opacity
    bool active = true;            // shown (with its subtree)
    bool raycastTarget = false;    // catches pointer presses (and blocks what lies below)

    void SetActive(bool value) { active = value; }
    void SetAlpha(float alpha) { color.a = alpha; }
    float Alpha() const { return color.a; }
    void SetPosition(Vec2 position) {
        rect.x = position.x;
        rect.y = position.y;
    }
    Vec2 Position() const { return {rect.x, rect.y}; }

    // Derived through the parents.
    Rect WorldRect() const;
    bool IsShownInTree() const;
    float EffectiveAlpha() const;
    bool IsInteractableInTree() const;  // no ancestor group refuses interaction

  protected:
    // The index of this element's subtree by id, when it keeps one (a canvas does).
    virtual IdIndex* OwnIndex() { return nullptr; }

    // Tells a control that the pointer went down, moved or came up over it (canvas units).
    friend class InputRouter;
    virtual bool AcceptsPointer() const { return false; }
    virtual void PointerDown(Vec2) {}
    virtual void PointerDrag(Vec2) {}
    virtual void PointerUp(Vec2, bool inside) { (void)inside; }

  private:
    // Every index kept by this element or an ancestor, told of `child`'s subtree.
    void AddToIndexes(Element& child);
    void RemoveFromIndexes(const Element& child);

    std::string id_;
    Element* parent_ = nullptr;
    std::vector<std::shared_ptr<Element>> children_;
};

// A plain rectangle: a backdrop, a window, a blocker.
class Panel : public Element {
  public:
    using Element::Element;
    Kind GetKind() const override { return Kind::Panel; }
    std::string picture;  // optional framed picture (drawn stretched); empty: a flat fill
};

// A picture by resource path ("Images/Monster/monster_001").
class Image : public Element {
  public:
    using Element::Element;
    Kind GetKind() const override { return Kind::Image; }
    std::string picture;
    bool preserveAspect = false;
    // The scene's backdrop: where a window is wider (or taller) than the canvas, the bars
    // beside it show this picture too, softened, instead of black.
    bool backdrop = false;
    // Sizes the element to its picture's own size, times `scale` (monsters show at three times
    // theirs); the position stays.
    void SetNativeSize(Resources& resources, float scale = 1.0f);
};

class Text : public Element {
  public:
    Text(std::string id, Rect rect = {}, std::string text = {});
    Kind GetKind() const override { return Kind::Text; }

    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& GetText() const { return text_; }
    // How many code points are shown; -1 shows all (the typewriter reveal sets it).
    int visibleCharacters = -1;
    // The text as the player sees it now.
    std::string ShownText() const;

    TextStyle style;
    bool bestFit = false;
    float minSize = 16.0f;
    float maxSize = 40.0f;
    // The size to draw at: style.size, or the best fit in the box when bestFit is on.
    float ResolvedSize(const FontMetrics& metrics) const;

  private:
    std::string text_;
    // Best fit is a search over sizes; it is redone only when what it depends on changes.
    struct FitCache {
        const FontMetrics* metrics = nullptr;
        std::string text;
        std::string fontKey;
        float w = -1, h = -1, minSize = 0, maxSize = 0, lineSpacing = 0;
        bool wrap = false;
        float size = 0;
    };
    mutable FitCache fit_;
};

class Button : public Element {
  public:
    Button(std::string id, Rect rect = {}, std::string label = {});
    Kind GetKind() const override { return Kind::Button; }

    bool interactable = true;
    std::function<void()> onClick;
    // A click of the mouse, where it means more than a tap (a battle command acts at once
    // instead of being selected); onClick when unset.
    std::function<void()> onMouseClick;
    // The mouse came over the button (true) or left it (false), pressable or not.
    std::function<void(bool over)> onHover;
    std::string picture;  // optional; a flat framed fill otherwise
    Color normalColor = Color::Hex(0x2a2230);
    Color disabledColor = Color::Hex(0x1a161c);
    Text& Label() { return *label_; }
    const Text& Label() const { return *label_; }
    void SetLabel(std::string text) { label_->SetText(std::move(text)); }
    bool IsPressedDown() const { return pressedDown_; }
    // Presses the button as a tap would (only when it accepts presses).
    void Press();

  protected:
    bool AcceptsPointer() const override { return interactable; }
    void PointerDown(Vec2) override { pressedDown_ = true; }
    void PointerUp(Vec2, bool inside) override;

  private:
    friend class InputRouter;  // marks a press as the mouse's
    std::shared_ptr<Text> label_;
    bool pressedDown_ = false;
    bool pressedByMouse_ = false;
};

// A value from 0 to 1 set by dragging; tells of every change and of the release.
class Slider : public Element {
  public:
    // A slider catches its own presses and drags (before, they fell through to what lay below).
    explicit Slider(std::string id, Rect rect = {}) : Element(std::move(id), rect) {
        raycastTarget = true;
    }
    Kind GetKind() const override { return Kind::Slider; }

    float Value() const { return value_; }
    void SetValue(float value, bool notify = true);
    // A key's step (an arrow): as a drag to the next multiple of `step` that way, then its
    // release, so what a release does (a volume kept, a test sound) happens once per key.
    void Step(int direction, float step = kKeyStep);
    static constexpr float kKeyStep = 0.1f;
    bool interactable = true;
    std::function<void(float)> onValueChanged;
    std::function<void(float)> onReleased;

  protected:
    bool AcceptsPointer() const override { return interactable; }
    void PointerDown(Vec2 p) override { PointerDrag(p); }
    void PointerDrag(Vec2 p) override;
    void PointerUp(Vec2, bool) override;

  private:
    float value_ = 0.0f;
};

class CheckBox : public Element {
  public:
    CheckBox(std::string id, Rect rect = {}, std::string label = {});
    Kind GetKind() const override { return Kind::CheckBox; }

    bool IsOn() const { return isOn_; }
    void SetOn(bool on, bool notify = true);
    void Toggle() { SetOn(!isOn_); }
    bool interactable = true;
    std::function<void(bool)> onValueChanged;
    Text& Label() { return *label_; }

  protected:
    bool AcceptsPointer() const override { return interactable; }
    void PointerUp(Vec2, bool inside) override;

  private:
    std::shared_ptr<Text> label_;
    bool isOn_ = false;
};

// Fades and locks a whole subtree (a canvas group).
class Group : public Element {
  public:
    using Element::Element;
    Kind GetKind() const override { return Kind::Group; }
    bool interactable = true;
};

// A full-screen colour that flashes and fades out (the red hit flash).
class Flash : public Element {
  public:
    explicit Flash(std::string id);
    Kind GetKind() const override { return Kind::Flash; }
};

// The root of a scene's interface: a group the size of the canvas.
class Canvas : public Group {
  public:
    explicit Canvas(std::string id);
    int sortOrder = 0;  // higher draws on top (a scene loaded on top of another)

  protected:
    IdIndex* OwnIndex() override { return &ids_; }

  private:
    IdIndex ids_{*this};
};

}  // namespace bs::ui
