#pragma once
// Pictures as textures of one renderer: each file decoded once (SDL2_image) and kept.

#include <map>
#include <string>

#include <SDL.h>

#include "platform/resources.h"

namespace bs::sdl {

class PictureCache {
  public:
    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture's texture; null when it is missing or its file can't be decoded (the caller
    // draws the placeholder).
    SDL_Texture* Get(const Picture& picture);
    // The picture shrunk to a few dozen pixels and blurred, for stretching over a large area
    // (the bars beside the canvas): soft, and cheap to draw. Null as for Get.
    SDL_Texture* Softened(const Picture& picture);
    // A magenta and black checker that no real picture looks like.
    SDL_Texture* Placeholder();
    int LoadedCount() const { return loads_; }

  private:
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> textures_;  // by file; null for a file that failed
    std::map<std::string, SDL_Texture*> softened_;  // the same, softened
    SDL_Texture* placeholder_ = nullptr;
    int loads_ = 0;
};

}  // namespace bs::sdl
