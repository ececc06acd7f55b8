#pragma once
// A 720x1280 surface drawn by the SDL software renderer: screenshots with no display, and the
// frames that tests and benchmarks look at. Needs no video subsystem.

#include <filesystem>
#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/sdl/canvas_renderer.h"

namespace bs::sdl {

class OffscreenCanvas {
  public:
    explicit OffscreenCanvas(std::shared_ptr<FontLibrary> fonts, int width = 720,
                             int height = 1280);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // False when the surface or the renderer could not be made.
    bool Ready() const { return canvas_ != nullptr; }
    void Draw(const std::vector<ui::Element*>& canvases, Resources& resources,
              const ui::Element* focus = nullptr);
    bool SavePng(const std::filesystem::path& file) const;

    // The drawn pixels (ARGB8888).
    SDL_Surface* Surface() const { return surface_; }
    Uint32 PixelAt(int x, int y) const;
    CanvasRenderer& Renderer() { return *canvas_; }
    const FontMetrics& Metrics() const { return metrics_; }

  private:
    std::shared_ptr<FontLibrary> fonts_;
    LibraryFontMetrics metrics_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<CanvasRenderer> canvas_;
};

}  // namespace bs::sdl
