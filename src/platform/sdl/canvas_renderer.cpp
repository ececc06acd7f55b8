/*
 * Draws the UI canvases into a window of any size through an SDL renderer. DrawFrame clears the
 * target, works out the letterbox, fills the bars beside the canvas with a shaded backdrop, then
 * lets ui::Paint call back into FillRect, DrawOutline, DrawPicture and DrawText. Those take canvas
 * units and convert them with letterbox_, so they rely on DrawFrame having set it for the current
 * target size. Pictures and glyphs come as textures from pictures_ and atlas_, tinted just before
 * each copy.
 */
#include "platform/sdl/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/element.h"
#include "platform/ui/painter.h"

namespace bs::sdl {
namespace {

constexpr Color kPlaceholderBorder = Color::Hex(0xff00ff);
constexpr Color kBarShade{0.38f, 0.34f, 0.36f, 1.0f};

// Clamping comes first, since a value outside 0 to 1 would wrap round in the Uint8. 0.5 becomes
// 127.5 and rounds to 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect ToSdl(const Rect& rect) {
    return SDL_FRect{rect.x, rect.y, rect.w, rect.h};
}

// SDL keeps these settings on the texture until they are changed, so every copy of a texture that
// may be drawn in several colours must be preceded by its own Tint.
void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

}  // namespace

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), pictures_(renderer), atlas_(renderer, fonts) {}

void CanvasRenderer::DrawFrame(const std::vector<ui::Element*>& canvases, const ui::Element* focus,
                               Resources& resources, const FontMetrics& metrics, int targetWidth,
                               int targetHeight) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (targetWidth <= 0 || targetHeight <= 0) {
        return;  // a minimised window
    }
    letterbox_ = Letterbox(static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    const Rect area = letterbox_.CanvasArea();
    // A gap of up to one pixel is left to rounding: a canvas 999.5 wide in a target of 1000 draws
    // no bars.
    if (area.w + 1.0f < static_cast<float>(targetWidth) ||
        area.h + 1.0f < static_cast<float>(targetHeight)) {
        DrawBars(canvases, resources, targetWidth, targetHeight);
    }
    // Whatever reaches past the canvas (a shake, a big effect) stays off the bars.
    const SDL_Rect clip{
        static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
        static_cast<int>(std::lround(area.w)), static_cast<int>(std::lround(area.h))};
    SDL_RenderSetClipRect(renderer_, &clip);
    ui::Paint(canvases, *this, resources, metrics, focus);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Hidden images and those without a picture are passed over; null means no backdrop is showing.
const ui::Image* CanvasRenderer::ShownBackdrop(const std::vector<ui::Element*>& canvases) {
    const ui::Image* backdrop = nullptr;
    for (ui::Element* canvas : canvases) {
        canvas->Visit([&](ui::Element& e) {
            if (e.GetKind() == ui::Kind::Image) {
                const auto& image = static_cast<const ui::Image&>(e);
                // The last drawn wins: a scene on top, or a battle over the corridor.
                if (image.backdrop && !image.picture.empty() && image.IsShownInTree()) {
                    backdrop = &image;
                }
            }
        });
    }
    return backdrop;
}

void CanvasRenderer::DrawBars(const std::vector<ui::Element*>& canvases, Resources& resources,
                              int targetWidth, int targetHeight) {
    const ui::Image* backdrop = ShownBackdrop(canvases);
    // The bars then keep the black of the clear.
    if (backdrop == nullptr) {
        return;
    }
    const Picture& picture = resources.GetPicture(backdrop->picture);
    // Requested at the size of the whole target, so that a part of it can be copied to the same
    // place in the window without scaling.
    SDL_Texture* bars = pictures_.Backdrop(picture, targetWidth, targetHeight, kBarShade);
    if (bars == nullptr) {
        return;
    }
    // Only the bars: the canvas covers the rest. Darkened so the canvas stays what the eye goes
    // to, and continuing the scene's own light.
    const Rect area = letterbox_.CanvasArea();
    // Into the canvas's edge pixels, which the canvas then paints over, so no seam is left black.
    const int left = static_cast<int>(std::ceil(area.x));
    // Rounding goes inward: for an area from x 100.4 to 900.6, left is 101 and right is 900, so
    // each bar includes the column the canvas covers only in part.
    const int right = static_cast<int>(std::floor(area.x + area.w));
    const int top = static_cast<int>(std::ceil(area.y));
    const int bottom = static_cast<int>(std::floor(area.y + area.h));
    // The left and right bars run the full height, the top and bottom ones the full width. Sides
    // where the canvas reaches the edge come out with no width or height and are skipped below.
    const SDL_Rect parts[] = {{0, 0, left, targetHeight},
                              {right, 0, targetWidth - right, targetHeight},
                              {0, 0, targetWidth, top},
                              {0, bottom, targetWidth, targetHeight - bottom}};
    for (const SDL_Rect& part : parts) {
        if (part.w > 0 && part.h > 0) {
            SDL_RenderCopy(renderer_, bars, &part, &part);
        }
    }
}

// Takes window pixels, already converted; passing canvas units would place the rectangle wrongly.
// Empty sizes are expected, since DrawOutline can produce them.
void CanvasRenderer::FillWindowRect(const SDL_FRect& rect, Color color) {
    if (color.a <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) {
        return;
    }
    // An opaque colour covers what is below: a plain fill, several times faster than a blend in
    // the software renderer.
    const Uint8 alpha = Channel(color.a);
    // Decided on the rounded alpha, so 0.999 counts as opaque. The mode stays set on the renderer,
    // so it is chosen anew for each fill.
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), alpha);
    SDL_RenderFillRectF(renderer_, &rect);
}

void CanvasRenderer::FillRect(const Rect& rect, Color color) {
    FillWindowRect(ToSdl(letterbox_.CanvasToWindow(rect)), color);
}

void CanvasRenderer::DrawOutline(const Rect& rect, Color color, float thickness) {
    const Rect r = letterbox_.CanvasToWindow(rect);
    // At least one pixel, so a thin line survives a small scale: 2 units at scale 0.25 would be
    // 0.5 and becomes 1. Half the width and height cap it, so opposite edges cannot overlap in a
    // tiny rectangle.
    const float t = std::min({std::max(1.0f, thickness * letterbox_.Scale()), r.w / 2, r.h / 2});
    FillWindowRect({r.x, r.y, r.w, t}, color);
    FillWindowRect({r.x, r.y + r.h - t, r.w, t}, color);
    // The side edges start below the top one and end above the bottom one. If they met in the
    // corners, a translucent colour would blend twice there and show darker spots.
    FillWindowRect({r.x, r.y + t, t, r.h - 2 * t}, color);
    FillWindowRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, color);
}

void CanvasRenderer::DrawPicture(const Picture& picture, const Rect& rect, Color tint) {
    if (tint.a <= 0.0f) {
        return;
    }
    const SDL_FRect target = ToSdl(letterbox_.CanvasToWindow(rect));
    if (SDL_Texture* texture = pictures_.Get(picture)) {
        Tint(texture, tint);
        SDL_RenderCopyF(renderer_, texture, nullptr, &target);
        return;
    }
    // A missing picture shows as what it is rather than as nothing.
    if (SDL_Texture* checker = pictures_.Placeholder()) {
        // Only the alpha of the tint is used, so the placeholder fades along with the picture it
        // stands for but keeps its own colours.
        Tint(checker, Color::White().WithAlpha(tint.a));
        SDL_RenderCopyF(renderer_, checker, nullptr, &target);
    }
    DrawOutline(rect, kPlaceholderBorder.WithAlpha(tint.a), 2.0f);
}

void CanvasRenderer::DrawText(const TextLayout& layout, std::string_view fontKey, Vec2 origin,
                              Color color, int visibleGlyphs) {
    if (layout.glyphs.empty() || color.a <= 0.0f) {
        return;
    }
    const float scale = letterbox_.Scale();
    // The layout is in canvas units, but glyphs are drawn at their final window size: 20 units at
    // scale 1.33 asks for 27 pixels. The floor of 1 keeps a tiny window from asking for size 0.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(layout.size * scale)));
    // In canvas units like the layout, since the scaling is applied to the finished pen position.
    const float baseline = fonts_.Baseline(fontKey, layout.size);
    for (const PlacedGlyph& placed : layout.glyphs) {
        // A negative count shows everything; a count of 5 shows source indexes 0 to 4. The test
        // uses the index in the source text, not the place in the glyph list.
        if (visibleGlyphs >= 0 && placed.sourceIndex >= visibleGlyphs) {
            break;  // glyphs are in reading order
        }
        const Vec2 pen =
            letterbox_.CanvasToWindow(Vec2{origin.x + placed.x, origin.y + placed.y + baseline});
        // Looked up per character, so one line may mix faces.
        const int face = fonts_.FaceFor(fontKey, placed.codepoint);
        if (face < 0) {
            // No font at all: a box per character still shows where the text is.
            if (placed.codepoint != U' ') {
                // For size 20 the box is 14 units high and stands on the baseline. Taking 2 off
                // the advance and starting 1 in leaves a gap between neighbours.
                DrawOutline(
                    {origin.x + placed.x + 1, origin.y + placed.y + baseline - layout.size * 0.7f,
                     placed.advance - 2, layout.size * 0.7f},
                    color, 1.0f);
            }
            continue;
        }
        const GlyphAtlas::Glyph& glyph = atlas_.Get(face, placed.codepoint, pixelSize);
        // Skipping one leaves the rest in place, because every position comes from the layout and
        // not from a running pen.
        if (glyph.texture == nullptr) {
            continue;
        }
        // Whole pixels: the atlas is copied one to one, never resampled.
        const SDL_Rect target{static_cast<int>(std::lround(pen.x)) + glyph.offsetX,
                              static_cast<int>(std::lround(pen.y)) + glyph.offsetY, glyph.source.w,
                              glyph.source.h};
        Tint(glyph.texture, color);
        SDL_RenderCopy(renderer_, glyph.texture, &glyph.source, &target);
    }
}

}  // namespace bs::sdl
