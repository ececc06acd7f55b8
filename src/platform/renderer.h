#pragma once
// What a backend draws with. The painter (ui/painter.h) walks the interface tree and calls these
// in canvas units; the backend maps them through the letterbox onto its window or surface.

#include "platform/geometry.h"
#include "platform/resources.h"
#include "platform/text_layout.h"

namespace bs {

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    virtual void DrawPicture(const Picture& picture, const Rect& rect, Color tint) = 0;
    // Draws laid-out text with its top-left corner at `origin`; glyphs past `visibleGlyphs`
    // (when not negative) are not drawn.
    virtual void DrawText(const TextLayout& layout, std::string_view fontKey, Vec2 origin,
                          Color color, int visibleGlyphs) = 0;
    // Draws a thin frame (the keyboard focus, a panel border).
    virtual void DrawOutline(const Rect& rect, Color color, float thickness) = 0;
};

}  // namespace bs
