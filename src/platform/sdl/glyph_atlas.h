#pragma once
// Glyphs rasterised once and kept in a few large textures of one renderer, so a frame of text is
// a run of copies from them rather than a new surface per string per frame.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/sdl/font_library.h"

namespace bs::sdl {

class GlyphAtlas {
  public:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // null: nothing to draw (a space)
        SDL_Rect source{};
        // From the pen position on the baseline to the bitmap's top-left corner, in pixels.
        int offsetX = 0;
        int offsetY = 0;
    };

    GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts, int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph of `face` at this pixel size, rasterised and uploaded the first time. Valid
    // until the next call (a full atlas starts over).
    const Glyph& Get(int face, char32_t codepoint, int pixelSize);
    // Drops every glyph and page.
    void Clear();

    std::size_t GlyphCount() const { return glyphs_.size(); }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // How many glyphs have been rasterised (a glyph asked for again is not).
    long long RasterisedCount() const { return rasterised_; }
    // How many times the atlas was full and started over.
    int ClearCount() const { return clears_; }

  private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfY = 0;       // top of the open shelf
        int shelfHeight = 0;  // its height so far
        int cursorX = 0;      // next free column on it
    };
    // Finds room for a w x h bitmap; false when it can't fit on any page.
    bool Place(int w, int h, Page*& page, SDL_Point& at);
    Page* NewPage();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    int pageSize_;
    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    long long rasterised_ = 0;
    int clears_ = 0;
};

}  // namespace bs::sdl
