#pragma once
// The fonts of every language: faces found through fontconfig, opened with SDL2_ttf, a glyph a
// language's face lacks taken from the next face that has it. Both the measuring (FontMetrics,
// also for headless runs) and the drawing (GlyphAtlas) go through here, so a layout is the same
// with and without a window.
//
// Advances are measured once per code point at a large size and scaled, so that every text
// size (best fit tries many) measures alike and costs one table look-up per glyph.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/font_finder.h"
#include "platform/text_layout.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace bs::sdl {

// A glyph drawn white on transparent, with where its pen origin lies in the bitmap.
struct GlyphRaster {
    SDL_Surface* surface = nullptr;  // owned by the caller (SDL_FreeSurface); null for none
    int originX = 0;                 // the pen position, in bitmap pixels from the left
    int baselineY = 0;               // the baseline, in bitmap pixels from the top
};

class FontLibrary {
  public:
    // The process's library: fontconfig look-ups and opened faces are costly, so the window,
    // the headless metrics and screenshots share one.
    static std::shared_ptr<FontLibrary> Shared();

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when SDL2_ttf failed or no font is installed (text is then measured roughly and
    // drawn as boxes).
    bool HasFonts();

    // The face that draws the code point in this font key: the first in the key's chain that
    // has it, else the key's own face (which draws its missing-glyph box); -1 without fonts.
    int FaceFor(std::string_view fontKey, char32_t codepoint);
    // Whether some face of the key's chain has the code point.
    bool Provides(std::string_view fontKey, char32_t codepoint);
    const FontFace& Face(int face) const { return faces_.at(static_cast<std::size_t>(face)).face; }

    float Advance(std::string_view fontKey, float size, char32_t codepoint);
    float LineHeight(std::string_view fontKey, float size);
    // Distance from the top of a line to its baseline.
    float Baseline(std::string_view fontKey, float size);

    GlyphRaster Rasterise(int face, char32_t codepoint, int pixelSize);

  private:
    struct OpenFace {
        FontFace face;
        TTF_Font* measure = nullptr;  // at kMeasureSize, unhinted
        TTF_Font* render = nullptr;   // at renderSize
        int renderSize = 0;
        bool failed = false;
        float ascentEm = 0.8f;
        float heightEm = 1.2f;
    };
    struct Slot {
        int face = -1;
        bool provided = false;
        float advanceEm = 0.0f;
    };
    struct Chain {
        std::vector<int> faces;
        std::unordered_map<char32_t, Slot> slots;
    };

    Chain& ChainFor(std::string_view fontKey);
    const Slot& SlotFor(std::string_view fontKey, char32_t codepoint);
    OpenFace* Open(int face);
    int AddFace(const FontFace& face);

    bool ttfReady_ = false;
    std::vector<OpenFace> faces_;
    std::map<std::string, Chain, std::less<>> chains_;
    ApproximateFontMetrics rough_;
};

// FontMetrics over a font library.
class LibraryFontMetrics final : public FontMetrics {
  public:
    explicit LibraryFontMetrics(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}
    float Advance(std::string_view fontKey, float size, char32_t codepoint) const override {
        return fonts_->Advance(fontKey, size, codepoint);
    }
    float LineHeight(std::string_view fontKey, float size) const override {
        return fonts_->LineHeight(fontKey, size);
    }
    FontLibrary& Library() const { return *fonts_; }

  private:
    std::shared_ptr<FontLibrary> fonts_;
};

}  // namespace bs::sdl
