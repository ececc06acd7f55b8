#pragma once
// What the engine leaves to a backend: a window (or none), drawing, text measuring, input and
// sound output. The headless backend has no window and no sound device; the SDL2 backend adds
// a real window without any change to the game.

#include <filesystem>
#include <vector>

#include "platform/audio.h"
#include "platform/geometry.h"
#include "platform/input_event.h"
#include "platform/renderer.h"
#include "platform/text_layout.h"

namespace bs::ui {
class Element;
}

namespace bs {

class Resources;

class Backend {
  public:
    virtual ~Backend() = default;

    virtual const FontMetrics& Metrics() const = 0;
    virtual AudioDevice& Audio() = 0;
    // The window's drawable size in pixels (the canvas size when there is no window).
    virtual Vec2 WindowSize() const = 0;
    // Appends the input that arrived since the last call. When `waitSeconds` > 0 and nothing is
    // pending, waits up to that long for something to arrive (an idle window sleeps here).
    virtual void PollEvents(std::vector<InputEvent>& events, double waitSeconds) = 0;
    // Draws the canvases (lowest first) and shows the frame. `focus` is the control under the
    // keyboard focus, or null.
    virtual void Present(const std::vector<ui::Element*>& canvases, const ui::Element* focus,
                         Resources& resources) = 0;
    // Renders the canvases into a PNG file; false when this backend can't.
    virtual bool SaveScreenshot(const std::vector<ui::Element*>& canvases, Resources& resources,
                                const std::filesystem::path& file) = 0;
    // Input has arrived that the next PollEvents hands over.
    virtual bool HasPendingInput() const { return false; }
    // Called once after the first frame has been shown (slow device set-up goes here).
    virtual void AfterFirstFrame() {}
    // After the first frame that takes a press (the title's menu, all its texts drawn).
    virtual void AfterReady() {}
    virtual bool IsHeadless() const = 0;
};

}  // namespace bs
