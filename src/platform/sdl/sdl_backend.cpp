/*
 * Offers the SDL parts as free functions, so callers can get a window, a message box, font metrics
 * or a PNG without including the classes behind them.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/window_backend.h"

namespace bs::sdl {

std::unique_ptr<Backend> CreateWindowBackend(const DeviceInfo& device, std::string& error) {
    return WindowBackend::Open(device, error);
}

bool ShowProblemBox(const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Bloodspire", message.c_str(), nullptr) ==
           0;
}

std::unique_ptr<FontMetrics> CreateFontMetrics() {
    return std::make_unique<LibraryFontMetrics>(FontLibrary::Shared());
}

bool RenderToPng(const std::vector<ui::Element*>& canvases, Resources& resources,
                 const std::filesystem::path& file, Vec2 size) {
    // Lives only for this call, with any fraction in the size cut off. A failed setup and a failed
    // write both come back as false; OffscreenCanvas logs the cause.
    OffscreenCanvas canvas(FontLibrary::Shared(), static_cast<int>(size.x),
                           static_cast<int>(size.y));
    if (!canvas.Ready()) {
        return false;
    }
    canvas.Draw(canvases, resources);
    return canvas.SavePng(file);
}

}  // namespace bs::sdl
