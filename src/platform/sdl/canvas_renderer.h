#pragma once
// Draws interface trees onto an SDL renderer (a window's or a software one on a surface): the
// canvas is mapped through the letterbox onto the target; the bars beside it show the scene's
// backdrop softened and darkened (black when it has none).

#include <vector>

#include <SDL.h>

#include "platform/renderer.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/picture_cache.h"
#include "platform/viewport_fit.h"

namespace bs::ui {
class Element;
class Image;
}  // namespace bs::ui

namespace bs::sdl {

class CanvasRenderer final : public Renderer {
  public:
    CanvasRenderer(SDL_Renderer* renderer, FontLibrary& fonts);

    // One whole frame onto a target of this many pixels: cleared to black, the canvases
    // painted through the letterbox, the focus outlined. Not shown (SDL_RenderPresent).
    void DrawFrame(const std::vector<ui::Element*>& canvases, const ui::Element* focus,
                   Resources& resources, const FontMetrics& metrics, int targetWidth,
                   int targetHeight);

    void FillRect(const Rect& rect, Color color) override;
    void DrawPicture(const Picture& picture, const Rect& rect, Color tint) override;
    void DrawText(const TextLayout& layout, std::string_view fontKey, Vec2 origin, Color color,
                  int visibleGlyphs) override;
    void DrawOutline(const Rect& rect, Color color, float thickness) override;

    GlyphAtlas& Atlas() { return atlas_; }
    PictureCache& Pictures() { return pictures_; }
    const Letterbox& CurrentLetterbox() const { return letterbox_; }

  private:
    // The backdrop image shown topmost, or null.
    static const ui::Image* ShownBackdrop(const std::vector<ui::Element*>& canvases);
    void DrawBars(const std::vector<ui::Element*>& canvases, Resources& resources, int targetWidth,
                  int targetHeight);
    void FillWindowRect(const SDL_FRect& rect, Color color);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    PictureCache pictures_;  // before the atlas: both die before the renderer they belong to
    GlyphAtlas atlas_;
    Letterbox letterbox_;
};

}  // namespace bs::sdl
