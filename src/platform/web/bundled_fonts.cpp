// The browser has no fontconfig: the page's data package carries one face per script, made by
// scripts/web-fonts.py from Debian's Noto Sans CJK and DejaVu Sans (cut down to the characters
// the game's texts use), at fixed paths.

#include "platform/sdl/font_finder.h"

namespace bs::sdl {
namespace {

FontFace BundledFace(std::string_view fontKey) {
    if (fontKey == "ja") {
        return {"/fonts/ja.otf", 0, "Noto Sans CJK JP"};
    }
    if (fontKey == "zh") {
        return {"/fonts/zh.otf", 0, "Noto Sans CJK SC"};
    }
    if (fontKey == "ko") {
        return {"/fonts/ko.otf", 0, "Noto Sans CJK KR"};
    }
    return {"/fonts/latin.ttf", 0, "DejaVu Sans"};
}

}  // namespace

std::vector<FontFace> FindFontFaces(std::string_view fontKey, std::size_t maxFaces) {
    if (maxFaces == 0) {
        return {};
    }
    // The font library ends every chain with the other scripts' faces, so one face per key is
    // enough for the fallbacks too.
    return {BundledFace(fontKey)};
}

}  // namespace bs::sdl
