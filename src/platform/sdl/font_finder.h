#pragma once
// Finds the installed font faces for a language through fontconfig, best first.

#include <string>
#include <string_view>
#include <vector>

namespace bs::sdl {

struct FontFace {
    std::string file;
    int index = 0;  // the face inside a collection (.ttc)
    std::string family;
    bool operator==(const FontFace&) const = default;
};

// The fontconfig language for a font key ("ja", "en", "zh", "fr", "pt", "ko"; "xx" and unknown
// keys are drawn with the Latin font).
std::string FontconfigLanguage(std::string_view fontKey);

// Scalable faces that cover the key's language, best first, each adding coverage the ones
// before it lack (so the later ones are the fallbacks). Empty when fontconfig finds nothing.
std::vector<FontFace> FindFontFaces(std::string_view fontKey, std::size_t maxFaces = 8);

}  // namespace bs::sdl
