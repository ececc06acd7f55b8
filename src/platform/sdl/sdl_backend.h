#pragma once
// The SDL2 side of the engine: a real window, real fonts, sound, and PNG screenshots.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/device.h"
#include "platform/resources.h"
#include "platform/text_layout.h"

namespace bs::ui {
class Element;
}

namespace bs::sdl {

// A resizable window with real fonts and sound; null with a one-line reason when there is no
// display.
std::unique_ptr<Backend> CreateWindowBackend(const DeviceInfo& device, std::string& error);
// A message box with one line for a problem that stops the game before its window opens; false
// when there is no display to show it on.
bool ShowProblemBox(const std::string& message);
// Real font metrics (fontconfig + SDL2_ttf, no window needed) for headless runs.
std::unique_ptr<FontMetrics> CreateFontMetrics();
// Renders the canvases with the SDL software renderer onto an offscreen surface of this size
// (the canvas's own, 720x1280, unless a window's is given) and writes a PNG (IMG_SavePNG).
// Works with no display.
bool RenderToPng(const std::vector<ui::Element*>& canvases, Resources& resources,
                 const std::filesystem::path& file, Vec2 size = {kCanvasWidth, kCanvasHeight});

}  // namespace bs::sdl
