/*
 * Turns picture files into textures for one renderer, by two paths. Get loads a file straight into
 * a texture and keeps it. Backdrop works on surfaces in memory: SoftenedSurface decodes, shrinks
 * and blurs the file once, then the result is cropped, stretched, shaded and uploaded as the
 * single backdrop texture. Files that fail are remembered as null and not tried again. The cache
 * has to be destroyed before its renderer, because the destructor destroys textures belonging to
 * it.
 */
#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/log.h"

namespace bs::sdl {

namespace {

// A softened picture is this many times smaller than the original, at least kSoftMinimum.
constexpr int kSoftShrink = 24;
// Keeps small pictures from shrinking to nothing: 48 pixels would give 2, so 4 is used.
constexpr int kSoftMinimum = 4;

// One pass of a 3x3 box blur over a small ARGB surface, in place.
void BoxBlur(SDL_Surface& surface) {
    const int w = surface.w, h = surface.h;
    // The blur reads from this copy; reading the surface itself would mix already blurred pixels
    // into their neighbours to the right and below.
    std::vector<Uint32> source(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        std::copy(row, row + w, source.begin() + y * w);
    }
    for (int y = 0; y < h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < w; ++x) {
            Uint32 sum[4] = {0, 0, 0, 0};
            Uint32 count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    // Neighbours beyond the edge are left out of both sum and count, so a corner
                    // averages 4 pixels, an edge 6 and the inside 9. The pixel itself is always
                    // counted, so count is not zero.
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) {
                        continue;
                    }
                    const Uint32 p = source[static_cast<std::size_t>(sy * w + sx)];
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += (p >> (8 * c)) & 0xffu;
                    }
                    ++count;
                }
            }
            Uint32 out = 0;
            for (int c = 0; c < 4; ++c) {
                // An average of bytes is at most 255, so it cannot spill into the next channel.
                out |= (sum[c] / count) << (8 * c);
            }
            row[x] = out;
        }
    }
}

}  // namespace

PictureCache::~PictureCache() {
    for (auto& [file, texture] : textures_) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    // Needs no null check, as SDL_FreeSurface ignores null.
    for (auto& [file, surface] : softened_) {
        SDL_FreeSurface(surface);
    }
    if (backdrop_ != nullptr) {
        SDL_DestroyTexture(backdrop_);
    }
    if (placeholder_ != nullptr) {
        SDL_DestroyTexture(placeholder_);
    }
}

SDL_Texture* PictureCache::Get(const Picture& picture) {
    if (picture.missing || picture.file.empty()) {
        return nullptr;
    }
    const std::string file = picture.file.string();
    if (auto it = textures_.find(file); it != textures_.end()) {
        return it->second;
    }
    // Counts attempts, failed ones included; files decoded for a backdrop are not counted.
    ++loads_;
    SDL_Texture* texture = IMG_LoadTexture(renderer_, file.c_str());
    if (texture == nullptr) {
        log::Warning("cannot decode picture " + picture.path + ": " + IMG_GetError());
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    textures_.emplace(file, texture);
    return texture;
}

// A 720x1280 picture becomes 30x53. The surface returned stays owned by softened_, so callers must
// not free it.
SDL_Surface* PictureCache::SoftenedSurface(const Picture& picture) {
    const std::string file = picture.file.string();
    if (auto it = softened_.find(file); it != softened_.end()) {
        return it->second;
    }
    SDL_Surface* small = nullptr;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // BoxBlur reads each pixel as one Uint32, and the stretch needs 32-bit surfaces of the same
    // format, so whatever the file held is converted first.
    SDL_Surface* full =
        loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (full != nullptr) {
        const int w = std::max(kSoftMinimum, full->w / kSoftShrink);
        const int h = std::max(kSoftMinimum, full->h / kSoftShrink);
        small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (small != nullptr && SDL_SoftStretchLinear(full, nullptr, small, nullptr) == 0) {
            // Two passes let each pixel draw on neighbours up to two away, which is smoother than
            // one.
            BoxBlur(*small);
            BoxBlur(*small);
        } else if (small != nullptr) {
            SDL_FreeSurface(small);
            small = nullptr;
        }
        SDL_FreeSurface(full);
    }
    softened_.emplace(file, small);
    return small;
}

SDL_Texture* PictureCache::Backdrop(const Picture& picture, int width, int height, Color shade) {
    if (picture.missing || picture.file.empty() || width <= 0 || height <= 0) {
        return nullptr;
    }
    const std::string key =
        picture.file.string() + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (key == backdropKey_) {
        return backdrop_;
    }
    if (backdrop_ != nullptr) {
        SDL_DestroyTexture(backdrop_);
        backdrop_ = nullptr;
    }
    // Set before the work that can fail, so a backdrop that could not be made is answered with
    // null on the next call instead of being tried every frame.
    backdropKey_ = key;
    SDL_Surface* small = SoftenedSurface(picture);
    if (small == nullptr) {
        return nullptr;
    }
    // The middle of the softened picture in the target's shape, stretched over all of it.
    const float cover = std::max(static_cast<float>(width) / static_cast<float>(small->w),
                                 static_cast<float>(height) / static_cast<float>(small->h));
    // For a 30x53 picture and a 1920x1080 target, cover is the larger of 64 and about 20.4. The
    // source is then 30 wide and 1080 / 64, rounded to 17, high, starting at y = (53 - 17) / 2 =
    // 18. The clamps keep rounding from giving an empty rectangle or one larger than the picture.
    SDL_Rect source;
    source.w = std::clamp(static_cast<int>(std::lround(width / cover)), 1, small->w);
    source.h = std::clamp(static_cast<int>(std::lround(height / cover)), 1, small->h);
    source.x = (small->w - source.w) / 2;
    source.y = (small->h - source.h) / 2;
    SDL_Surface* big =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (big != nullptr && SDL_SoftStretchLinear(small, &source, big, nullptr) == 0) {
        // Scaled to 256 rather than 255 so that the shift by 8 leaves a channel unchanged at 1.0;
        // at 0.5 the factor is 128 and 200 becomes 100. The order blue, green, red matches the
        // shifts of 0, 8 and 16 below.
        const Uint32 factor[3] = {static_cast<Uint32>(std::clamp(shade.b, 0.0f, 1.0f) * 256.0f),
                                  static_cast<Uint32>(std::clamp(shade.g, 0.0f, 1.0f) * 256.0f),
                                  static_cast<Uint32>(std::clamp(shade.r, 0.0f, 1.0f) * 256.0f)};
        for (int y = 0; y < height; ++y) {
            auto* row =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(big->pixels) + y * big->pitch);
            for (int x = 0; x < width; ++x) {
                Uint32 out = 0xff000000u;
                for (int c = 0; c < 3; ++c) {
                    out |= ((((row[x] >> (8 * c)) & 0xffu) * factor[c]) >> 8) << (8 * c);
                }
                row[x] = out;
            }
        }
        backdrop_ = SDL_CreateTextureFromSurface(renderer_, big);
        if (backdrop_ != nullptr) {
            // Every pixel was given full alpha above, so copying without blending loses nothing.
            SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
        }
    }
    SDL_FreeSurface(big);
    return backdrop_;
}

// Made on first use and then kept; if the texture cannot be created, the next call tries again.
SDL_Texture* PictureCache::Placeholder() {
    if (placeholder_ != nullptr) {
        return placeholder_;
    }
    constexpr int kSize = 8;
    std::array<Uint32, kSize * kSize> pixels{};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Halving the coordinates makes squares of 2x2 pixels: (0,0) to (1,1) are magenta, and
            // (2,0) gives 1 + 0, which is odd and so black.
            const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            pixels[static_cast<std::size_t>(y * kSize + x)] = magenta ? 0xffff00ff : 0xff000000;
        }
    }
    placeholder_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     kSize, kSize);
    if (placeholder_ != nullptr) {
        SDL_UpdateTexture(placeholder_, nullptr, pixels.data(), kSize * 4);
        SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
        // Nearest sampling keeps the squares sharp when the checker is stretched; linear would
        // smear them.
        SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    }
    return placeholder_;
}

}  // namespace bs::sdl
