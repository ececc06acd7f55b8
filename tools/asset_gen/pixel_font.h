#pragma once

#include <string_view>

#include "image.h"

namespace bs::assets {

// Our own 5x7 capital letters and digits, for the few words and numbers drawn into pictures.
class PixelFont {
  public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;

    // True when the glyph has a pixel at (x, y); unknown characters are blank.
    static bool Pixel(char c, int x, int y);
    // Width in pixels of `text` at `scale` with `spacing` blank columns between letters.
    static int TextWidth(std::string_view text, int scale, int spacing);
    // Draws the text with its top-left corner at (x, y), every font pixel a scale x scale block.
    static void Draw(Image& image, std::string_view text, int x, int y, int scale, int spacing,
                     Rgba colour);
};

}  // namespace bs::assets
