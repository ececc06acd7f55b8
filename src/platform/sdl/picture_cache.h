#pragma once
// Pictures as textures of one renderer: each file decoded once (SDL2_image) and kept.

#include <map>
#include <string>

#include <SDL.h>

#include "platform/geometry.h"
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
    // The picture shrunk to a few dozen pixels, blurred, stretched to cover a target of this
    // size (its middle kept) and shaded: the backdrop of the bars beside the canvas. Only the
    // last one asked for is kept, so a frame copies it instead of stretching it again. Null as
    // for Get.
    SDL_Texture* Backdrop(const Picture& picture, int width, int height, Color shade);
    // A magenta and black checker that no real picture looks like.
    SDL_Texture* Placeholder();
    int LoadedCount() const { return loads_; }

  private:
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> textures_;  // by file; null for a file that failed
    // The picture shrunk and blurred, by file; null for a file that failed.
    SDL_Surface* SoftenedSurface(const Picture& picture);
    std::map<std::string, SDL_Surface*> softened_;
    std::string backdropKey_;  // file and size of the backdrop kept
    SDL_Texture* backdrop_ = nullptr;
    SDL_Texture* placeholder_ = nullptr;
    int loads_ = 0;
};

}  // namespace bs::sdl
