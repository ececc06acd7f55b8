/*
 * Walks each canvas's element tree depth first and turns the active elements it reaches into
 * fills, outlines, pictures and text on the renderer. Paint bundles the renderer, resources and
 * font metrics once and hands them down the recursion, which also carries the opacity gathered
 * from the groups above. Later draws land on earlier ones, so the call order is the stacking
 * order.
 */
#include "platform/ui/painter.h"

namespace bs::ui {
namespace {

constexpr Color kFocusColor = Color::Hex(0xf2c14e);
constexpr Color kButtonBorder = Color::Hex(0x8a6d3b);

struct PaintContext {
    Renderer& renderer;
    Resources& resources;
    const FontMetrics& metrics;
};

void PaintText(const Text& text, const Rect& world, float alpha, PaintContext& context) {
    if (text.GetText().empty()) {
        return;
    }
    TextStyle style = text.style;
    style.size = text.ResolvedSize(context.metrics);
    // The whole text is laid out and the count of visible characters is applied only when drawing,
    // so lines do not rewrap while the characters are being revealed.
    const TextLayout layout =
        LayoutText(context.metrics, text.GetText(), style, {world.w, world.h});
    context.renderer.DrawText(layout, style.fontKey, {world.x, world.y},
                              text.color.WithAlpha(alpha), text.visibleCharacters);
}

// groupAlpha is the product of the opacities of the groups above, not of every ancestor. The casts
// below rely on GetKind naming the element's real class.
void PaintElement(const Element& element, float groupAlpha, PaintContext& context) {
    // Returning before the child loop hides the whole subtree, whatever the children's own flags
    // say.
    if (!element.active) {
        return;
    }
    const Rect world = element.WorldRect();
    // For example, a panel at 0.5 inside a group at 0.5 is drawn at 0.25, while its children still
    // receive 0.5.
    const float alpha = groupAlpha * element.color.a;
    switch (element.GetKind()) {
        case Kind::Panel: {
            const auto& panel = static_cast<const Panel&>(element);
            if (alpha > 0.0f) {
                if (panel.picture.empty()) {
                    context.renderer.FillRect(world, panel.color.WithAlpha(alpha));
                } else {
                    context.renderer.DrawPicture(context.resources.GetPicture(panel.picture), world,
                                                 panel.color.WithAlpha(alpha));
                }
            }
            break;
        }
        case Kind::Image: {
            const auto& image = static_cast<const Image&>(element);
            if (alpha > 0.0f && !image.picture.empty()) {
                Rect target = world;
                const Picture& picture = context.resources.GetPicture(image.picture);
                if (image.preserveAspect && picture.width > 0 && picture.height > 0) {
                    // The smaller ratio fits both sides: a 200x100 picture in a 100x100 box gives
                    // min(0.5, 1) = 0.5, so it is drawn 100x50, starting 25 below the top.
                    const float scale = std::min(world.w / static_cast<float>(picture.width),
                                                 world.h / static_cast<float>(picture.height));
                    target.w = static_cast<float>(picture.width) * scale;
                    target.h = static_cast<float>(picture.height) * scale;
                    target.x = world.x + (world.w - target.w) * 0.5f;
                    target.y = world.y + (world.h - target.h) * 0.5f;
                }
                context.renderer.DrawPicture(picture, target, image.color.WithAlpha(alpha));
            }
            break;
        }
        case Kind::Text:
            PaintText(static_cast<const Text&>(element), world, alpha, context);
            break;
        case Kind::Button: {
            const auto& button = static_cast<const Button&>(element);
            Color fill = button.interactable ? button.normalColor : button.disabledColor;
            if (button.IsPressedDown()) {
                fill = fill * Color{1.4f, 1.4f, 1.4f, 1.0f};
            }
            if (!button.picture.empty()) {
                context.renderer.DrawPicture(context.resources.GetPicture(button.picture), world,
                                             button.color.WithAlpha(alpha));
            } else {
                // The fill has its own alpha on top of the button's and the groups' opacity, so
                // all three multiply.
                context.renderer.FillRect(world, fill.WithAlpha(fill.a * alpha));
                context.renderer.DrawOutline(world, kButtonBorder.WithAlpha(alpha), 2.0f);
            }
            break;
        }
        case Kind::Slider: {
            const auto& slider = static_cast<const Slider&>(element);
            const Rect track{world.x, world.y + world.h * 0.4f, world.w, world.h * 0.2f};
            context.renderer.FillRect(track, Color::Hex(0x3a3040, alpha));
            const Rect filled{track.x, track.y, track.w * slider.Value(), track.h};
            context.renderer.FillRect(filled, Color::Hex(0xb03a2e, alpha));
            // Value() is used as a fraction of the width. The knob is centred on that point, so at
            // 0 or 1 half of it reaches past the element's rectangle.
            const float knobX = world.x + world.w * slider.Value();
            context.renderer.FillRect({knobX - world.h * 0.25f, world.y, world.h * 0.5f, world.h},
                                      Color::Hex(0xe8dcc8, alpha));
            break;
        }
        case Kind::CheckBox: {
            const auto& box = static_cast<const CheckBox&>(element);
            const Rect square{world.x, world.y, world.h, world.h};
            context.renderer.FillRect(square, Color::Hex(0x2a2230, alpha));
            context.renderer.DrawOutline(square, kButtonBorder.WithAlpha(alpha), 2.0f);
            if (box.IsOn()) {
                const float inset = world.h * 0.25f;
                context.renderer.FillRect({square.x + inset, square.y + inset, square.w - 2 * inset,
                                           square.h - 2 * inset},
                                          Color::Hex(0xe8dcc8, alpha));
            }
            break;
        }
        case Kind::Group:
        case Kind::Flash:
            // A group draws nothing itself; its colour counts only through the alpha passed to its
            // children.
            if (element.GetKind() == Kind::Flash && alpha > 0.0f) {
                context.renderer.FillRect(world, element.color.WithAlpha(alpha));
            }
            break;
    }
    // A group's opacity fades its whole subtree; other elements' opacity is their own.
    const float childAlpha = element.GetKind() == Kind::Group ? alpha : groupAlpha;
    for (const auto& child : element.Children()) {
        PaintElement(*child, childAlpha, context);
    }
}

}  // namespace

void Paint(const std::vector<Element*>& canvases, Renderer& renderer, Resources& resources,
           const FontMetrics& metrics, const Element* focus) {
    PaintContext context{renderer, resources, metrics};
    for (const Element* canvas : canvases) {
        PaintElement(*canvas, 1.0f, context);
    }
    // Drawn after all canvases so that no element covers it. The rectangle grows by 4 units on
    // each side, so a 100x40 control gets a 108x48 outline.
    if (focus != nullptr && focus->IsShownInTree()) {
        const Rect world = focus->WorldRect();
        renderer.DrawOutline({world.x - 4, world.y - 4, world.w + 8, world.h + 8}, kFocusColor,
                             4.0f);
    }
}

}  // namespace bs::ui
