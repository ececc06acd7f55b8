#include "platform/sdl/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace bs::sdl {
namespace {

// Advances are measured at this size and scaled: large enough that rounding to whole pixels
// is lost in the scaling.
constexpr int kMeasureSize = 256;
// CJK faces reserve a tall ascent (Noto CJK: 1.45 em from top to bottom); lines no taller than
// this keep a three-line message window the same height in every language.
constexpr float kMaxLineHeightEm = 1.3f;
constexpr int kMaxPixelSize = 512;
// Each chain ends with the faces of the other scripts, so a Korean name in a French sentence
// or a kanji in an English one still has a face.
constexpr std::string_view kEveryScript[] = {"en", "ja", "zh", "ko"};

}  // namespace

std::shared_ptr<FontLibrary> FontLibrary::Shared() {
    static const std::shared_ptr<FontLibrary> shared = std::make_shared<FontLibrary>();
    return shared;
}

FontLibrary::FontLibrary() {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) {
        log::Warning(std::string("fonts unavailable: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    for (OpenFace& face : faces_) {
        if (face.measure != nullptr) {
            TTF_CloseFont(face.measure);
        }
        if (face.render != nullptr) {
            TTF_CloseFont(face.render);
        }
    }
    if (ttfReady_) {
        TTF_Quit();
    }
}

int FontLibrary::AddFace(const FontFace& face) {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i].face == face) {
            return static_cast<int>(i);
        }
    }
    faces_.push_back(OpenFace{face});
    return static_cast<int>(faces_.size()) - 1;
}

FontLibrary::Chain& FontLibrary::ChainFor(std::string_view fontKey) {
    if (auto it = chains_.find(fontKey); it != chains_.end()) {
        return it->second;
    }
    Chain chain;
    if (ttfReady_) {
        auto add = [&](const FontFace& face) {
            const int id = AddFace(face);
            if (std::find(chain.faces.begin(), chain.faces.end(), id) == chain.faces.end()) {
                chain.faces.push_back(id);
            }
        };
        const std::vector<FontFace> own = FindFontFaces(fontKey);
        for (const FontFace& face : own) {
            add(face);
        }
        for (std::string_view script : kEveryScript) {
            const std::vector<FontFace> other = FindFontFaces(script, 1);
            if (!other.empty()) {
                add(other.front());
            }
        }
        // A face that can't be opened leaves the chain, so the chain's first face is a real one.
        std::erase_if(chain.faces, [&](int id) { return Open(id) == nullptr; });
        if (chain.faces.empty()) {
            log::Warning("no font found for \"" + std::string(fontKey) + "\"");
        } else {
            log::Info("font for \"" + std::string(fontKey) + "\": " + Face(chain.faces[0]).family +
                      " (" + Face(chain.faces[0]).file + ")");
        }
    }
    return chains_.emplace(std::string(fontKey), std::move(chain)).first->second;
}

FontLibrary::OpenFace* FontLibrary::Open(int id) {
    OpenFace& face = faces_.at(static_cast<std::size_t>(id));
    if (face.failed) {
        return nullptr;
    }
    if (face.measure == nullptr) {
        face.measure = TTF_OpenFontIndex(face.face.file.c_str(), kMeasureSize, face.face.index);
        if (face.measure == nullptr) {
            face.failed = true;
            log::Warning("cannot open font " + face.face.file + ": " + TTF_GetError());
            return nullptr;
        }
        TTF_SetFontHinting(face.measure, TTF_HINTING_NONE);
        TTF_SetFontKerning(face.measure, 0);
        face.ascentEm = static_cast<float>(TTF_FontAscent(face.measure)) / kMeasureSize;
        face.heightEm = static_cast<float>(TTF_FontHeight(face.measure)) / kMeasureSize;
    }
    return &face;
}

bool FontLibrary::HasFonts() {
    return !ChainFor("en").faces.empty();
}

const FontLibrary::Slot& FontLibrary::SlotFor(std::string_view fontKey, char32_t codepoint) {
    Chain& chain = ChainFor(fontKey);
    if (auto it = chain.slots.find(codepoint); it != chain.slots.end()) {
        return it->second;
    }
    Slot slot;
    for (int id : chain.faces) {
        OpenFace* face = Open(id);
        if (face != nullptr && TTF_GlyphIsProvided32(face->measure, codepoint)) {
            slot.face = id;
            slot.provided = true;
            break;
        }
    }
    if (slot.face < 0 && !chain.faces.empty()) {
        slot.face = chain.faces.front();
    }
    if (slot.face >= 0) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(Open(slot.face)->measure, codepoint, &minX, &maxX, &minY, &maxY,
                               &advance) == 0) {
            slot.advanceEm = static_cast<float>(advance) / kMeasureSize;
        }
    }
    return chain.slots.emplace(codepoint, slot).first->second;
}

int FontLibrary::FaceFor(std::string_view fontKey, char32_t codepoint) {
    return SlotFor(fontKey, codepoint).face;
}

bool FontLibrary::Provides(std::string_view fontKey, char32_t codepoint) {
    return SlotFor(fontKey, codepoint).provided;
}

float FontLibrary::Advance(std::string_view fontKey, float size, char32_t codepoint) {
    const Slot& slot = SlotFor(fontKey, codepoint);
    if (slot.face < 0) {
        return rough_.Advance(fontKey, size, codepoint);
    }
    return slot.advanceEm * size;
}

float FontLibrary::LineHeight(std::string_view fontKey, float size) {
    Chain& chain = ChainFor(fontKey);
    if (chain.faces.empty()) {
        return rough_.LineHeight(fontKey, size);
    }
    const OpenFace* face = Open(chain.faces.front());
    return size * std::min(face->heightEm, kMaxLineHeightEm);
}

float FontLibrary::Baseline(std::string_view fontKey, float size) {
    Chain& chain = ChainFor(fontKey);
    if (chain.faces.empty()) {
        return size;
    }
    const OpenFace* face = Open(chain.faces.front());
    // The face's own box centred on the line (it is taller than the line for CJK faces).
    return (LineHeight(fontKey, size) - size * face->heightEm) * 0.5f + size * face->ascentEm;
}

GlyphRaster FontLibrary::Rasterise(int id, char32_t codepoint, int pixelSize) {
    GlyphRaster raster;
    OpenFace* face = id >= 0 ? Open(id) : nullptr;
    if (face == nullptr) {
        return raster;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (face->render == nullptr) {
        face->render = TTF_OpenFontIndex(face->face.file.c_str(), pixelSize, face->face.index);
        if (face->render == nullptr) {
            return raster;
        }
        TTF_SetFontHinting(face->render, TTF_HINTING_LIGHT);
        face->renderSize = pixelSize;
    } else if (face->renderSize != pixelSize) {
        if (TTF_SetFontSize(face->render, pixelSize) != 0) {
            return raster;
        }
        face->renderSize = pixelSize;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face->render, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return raster;
    }
    raster.surface =
        TTF_RenderGlyph32_Blended(face->render, codepoint, SDL_Color{255, 255, 255, 255});
    // SDL2_ttf shifts a glyph that reaches left of its pen position ("j") right by that much,
    // and puts the baseline at the face's ascent from the top.
    raster.originX = minX < 0 ? -minX : 0;
    raster.baselineY = TTF_FontAscent(face->render);
    return raster;
}

}  // namespace bs::sdl
