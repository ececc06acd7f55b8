#include "platform/sdl/glyph_atlas.h"

#include <algorithm>

#include "platform/log.h"

namespace bs::sdl {
namespace {

constexpr int kPadding = 1;
// Past this many pages (32 MB) the atlas starts over rather than grow: text at ever new sizes
// (a window dragged through many sizes) would otherwise keep every size's glyphs for ever.
constexpr int kMaxPages = 8;

std::uint64_t Key(int face, char32_t codepoint, int pixelSize) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(face)) << 42) |
           (static_cast<std::uint64_t>(pixelSize & 0xfff) << 21) |
           static_cast<std::uint64_t>(codepoint & 0x1fffff);
}

// The smallest rectangle holding every pixel with some coverage; empty when there is none.
SDL_Rect CoveredArea(const SDL_Surface* surface) {
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts, int pageSize)
    : renderer_(renderer), fonts_(fonts), pageSize_(pageSize) {}

GlyphAtlas::~GlyphAtlas() {
    Clear();
}

void GlyphAtlas::Clear() {
    // SDL sends the draws still queued with a texture before destroying it.
    for (Page& page : pages_) {
        SDL_DestroyTexture(page.texture);
    }
    pages_.clear();
    glyphs_.clear();
}

GlyphAtlas::Page* GlyphAtlas::NewPage() {
    if (static_cast<int>(pages_.size()) >= kMaxPages) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (texture == nullptr) {
        log::Warning(std::string("cannot make a glyph page: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Glyphs are copied pixel for pixel; a smoothing filter would pull in their neighbours.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    // A new accelerated texture holds whatever memory it got: clear it, so padding stays
    // transparent. (A software texture is a fresh surface, already clear.)
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
        const std::vector<Uint32> clear(static_cast<std::size_t>(pageSize_) * pageSize_, 0);
        SDL_UpdateTexture(texture, nullptr, clear.data(), pageSize_ * 4);
    }
    pages_.push_back(Page{texture});
    return &pages_.back();
}

bool GlyphAtlas::Place(int w, int h, Page*& page, SDL_Point& at) {
    const int needW = w + kPadding;
    const int needH = h + kPadding;
    if (needW > pageSize_ || needH > pageSize_) {
        return false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (pages_.empty() || attempt == 1) {
            if (NewPage() == nullptr) {
                return false;
            }
        }
        Page& last = pages_.back();
        if (last.cursorX + needW > pageSize_) {  // the shelf is full: open the next one
            last.shelfY += last.shelfHeight;
            last.shelfHeight = 0;
            last.cursorX = 0;
        }
        if (last.shelfY + needH <= pageSize_) {
            at = SDL_Point{last.cursorX, last.shelfY};
            last.cursorX += needW;
            last.shelfHeight = std::max(last.shelfHeight, needH);
            page = &last;
            return true;
        }
    }
    return false;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(int face, char32_t codepoint, int pixelSize) {
    const std::uint64_t key = Key(face, codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second;
    }
    Glyph glyph;
    ++rasterised_;
    GlyphRaster raster = fonts_.Rasterise(face, codepoint, pixelSize);
    if (raster.surface != nullptr) {
        SDL_Surface* pixels = raster.surface;
        if (pixels->format->format != SDL_PIXELFORMAT_ARGB8888) {
            pixels = SDL_ConvertSurfaceFormat(raster.surface, SDL_PIXELFORMAT_ARGB8888, 0);
        }
        if (pixels != nullptr && SDL_LockSurface(pixels) == 0) {
            const SDL_Rect covered = CoveredArea(pixels);
            Page* page = nullptr;
            SDL_Point at{};
            bool placed = covered.w > 0 && Place(covered.w, covered.h, page, at);
            if (covered.w > 0 && !placed && PageCount() >= kMaxPages) {
                Clear();
                ++clears_;
                placed = Place(covered.w, covered.h, page, at);
            }
            if (placed) {
                const auto* first = static_cast<const Uint8*>(pixels->pixels) +
                                    covered.y * pixels->pitch + covered.x * 4;
                glyph.source = SDL_Rect{at.x, at.y, covered.w, covered.h};
                SDL_UpdateTexture(page->texture, &glyph.source, first, pixels->pitch);
                glyph.texture = page->texture;
                glyph.offsetX = covered.x - raster.originX;
                glyph.offsetY = covered.y - raster.baselineY;
            }
            SDL_UnlockSurface(pixels);
        }
        if (pixels != raster.surface) {
            SDL_FreeSurface(pixels);
        }
        SDL_FreeSurface(raster.surface);
    }
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace bs::sdl
