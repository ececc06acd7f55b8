/*
 * Draws UI frames into a surface in memory and gives the result back as a PNG or as single pixels.
 * The constructor makes the surface, then a software renderer on it, then the canvas on that;
 * canvas_ is set only when all three exist, which is what Ready tests. Call Draw before SavePng or
 * PixelAt, since those only read what the surface holds.
 */
#include "platform/sdl/offscreen_canvas.h"

#include <SDL_image.h>

#include "platform/log.h"

namespace bs::sdl {

OffscreenCanvas::OffscreenCanvas(std::shared_ptr<FontLibrary> fonts, int width, int height)
    : fonts_(std::move(fonts)), metrics_(fonts_) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        log::Warning(std::string("cannot make an offscreen surface: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        log::Warning(std::string("cannot make a software renderer: ") + SDL_GetError());
        return;
    }
    canvas_ = std::make_unique<CanvasRenderer>(renderer_, *fonts_);
}

OffscreenCanvas::~OffscreenCanvas() {
    canvas_.reset();  // its textures belong to the renderer
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    // Freed after the renderer, which draws straight into this surface.
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void OffscreenCanvas::Draw(const std::vector<ui::Element*>& canvases, Resources& resources,
                           const ui::Element* focus) {
    if (!Ready()) {
        return;
    }
    canvas_->DrawFrame(canvases, focus, resources, metrics_, surface_->w, surface_->h);
    // SDL may queue draw calls; presenting carries them out, so the surface then holds the
    // finished frame.
    SDL_RenderPresent(renderer_);
}

bool OffscreenCanvas::SavePng(const std::filesystem::path& file) const {
    if (!Ready()) {
        return false;
    }
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        log::Warning("cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

// Returns 0 outside the surface or without one, which looks the same as a fully transparent black
// pixel.
Uint32 OffscreenCanvas::PixelAt(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return 0;
    }
    // The pitch is in bytes and may exceed four times the width, so the row is found in bytes
    // before the cast.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

}  // namespace bs::sdl
