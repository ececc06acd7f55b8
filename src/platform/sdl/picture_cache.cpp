#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <array>

#include "platform/log.h"

namespace bs::sdl {

PictureCache::~PictureCache() {
    for (auto& [file, texture] : textures_) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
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

SDL_Texture* PictureCache::Placeholder() {
    if (placeholder_ != nullptr) {
        return placeholder_;
    }
    constexpr int kSize = 8;
    std::array<Uint32, kSize * kSize> pixels{};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            pixels[static_cast<std::size_t>(y * kSize + x)] = magenta ? 0xffff00ff : 0xff000000;
        }
    }
    placeholder_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     kSize, kSize);
    if (placeholder_ != nullptr) {
        SDL_UpdateTexture(placeholder_, nullptr, pixels.data(), kSize * 4);
        SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    }
    return placeholder_;
}

}  // namespace bs::sdl
