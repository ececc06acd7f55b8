#include "platform/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace bs::sdl {
namespace {

// Families asked for first. fontconfig alone ranks WenQuanYi above Noto for Japanese and
// Korean, whose kanji and Hangul it draws in Chinese or older shapes.
std::vector<std::string> PreferredFamilies(std::string_view fontKey) {
    if (fontKey == "ja") {
        return {"Noto Sans CJK JP", "sans-serif"};
    }
    if (fontKey == "zh") {
        return {"Noto Sans CJK SC", "sans-serif"};
    }
    if (fontKey == "ko") {
        return {"Noto Sans CJK KR", "sans-serif"};
    }
    return {"DejaVu Sans", "sans-serif"};
}

bool IsScalableFile(std::string_view file) {
    auto endsWith = [&](std::string_view suffix) {
        if (file.size() < suffix.size()) {
            return false;
        }
        std::string tail(file.substr(file.size() - suffix.size()));
        std::transform(tail.begin(), tail.end(), tail.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return tail == suffix;
    };
    return endsWith(".ttf") || endsWith(".ttc") || endsWith(".otf") || endsWith(".otc");
}

}  // namespace

std::string FontconfigLanguage(std::string_view fontKey) {
    if (fontKey == "ja" || fontKey == "ko" || fontKey == "fr" || fontKey == "pt") {
        return std::string(fontKey);
    }
    if (fontKey == "zh") {
        return "zh-cn";
    }
    return "en";
}

std::vector<FontFace> FindFontFaces(std::string_view fontKey, std::size_t maxFaces) {
    std::vector<FontFace> faces;
    if (!FcInit()) {
        return faces;
    }
    FcPattern* pattern = FcPatternCreate();
    const std::string language = FontconfigLanguage(fontKey);
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    for (const std::string& family : PreferredFamilies(fontKey)) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Trimmed: a face that adds no code point to the ones before it is left out.
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    if (sorted != nullptr) {
        for (int i = 0; i < sorted->nfont && faces.size() < maxFaces; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) != FcResultMatch) {
                continue;
            }
            FontFace face;
            face.file = reinterpret_cast<const char*>(file);
            if (!IsScalableFile(face.file)) {
                continue;
            }
            // Bold and italic faces add a few code points each and would join the chain.
            int weight = FC_WEIGHT_REGULAR;
            int slant = FC_SLANT_ROMAN;
            FcPatternGetInteger(sorted->fonts[i], FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(sorted->fonts[i], FC_SLANT, 0, &slant);
            if (weight < FC_WEIGHT_BOOK || weight > FC_WEIGHT_MEDIUM || slant != FC_SLANT_ROMAN) {
                continue;
            }
            FcPatternGetInteger(sorted->fonts[i], FC_INDEX, 0, &face.index);
            FcChar8* family = nullptr;
            if (FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
                face.family = reinterpret_cast<const char*>(family);
            }
            if (std::find(faces.begin(), faces.end(), face) == faces.end()) {
                faces.push_back(std::move(face));
            }
        }
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    return faces;
}

}  // namespace bs::sdl

#if defined(__SANITIZE_ADDRESS__)
// fontconfig 2.14 loses a few blocks while parsing its configuration files, once per process,
// out of our reach; the leak checker is told so that it still catches the game's own leaks.
// (LeakSanitizer looks this function up by name.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
