#pragma once
// The desktop window: an SDL2 window with a vsync renderer, real fonts, SDL2_mixer sound, mouse,
// touch, keyboard and game controllers. The window's place, size and fullscreen state are kept
// in window.ini in the data folder.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/backend.h"
#include "platform/device.h"
#include "platform/sdl/canvas_renderer.h"
#include "platform/sdl/input_translator.h"
#include "platform/sdl/mixer_audio_device.h"
#include "platform/sdl/window_settings.h"

namespace bs::sdl {

class WindowBackend final : public Backend {
  public:
    // Null, with a one-line reason, when there is no display to open a window on.
    static std::unique_ptr<WindowBackend> Open(const DeviceInfo& device, std::string& error);
    ~WindowBackend() override;

    const FontMetrics& Metrics() const override { return metrics_; }
    AudioDevice& Audio() override { return *audio_; }
    Vec2 WindowSize() const override;
    void PollEvents(std::vector<InputEvent>& events, double waitSeconds) override;
    // Skipped after a wait for input that ran out with none: the engine only waits when
    // nothing changes without input, so the frame on screen is still right.
    void Present(const std::vector<ui::Element*>& canvases, const ui::Element* focus,
                 Resources& resources) override;
    bool SaveScreenshot(const std::vector<ui::Element*>& canvases, Resources& resources,
                        const std::filesystem::path& file) override;
    // Opens the game controllers (slow on some systems, so not before the first frame).
    void AfterFirstFrame() override;
    void AfterReady() override;
    bool IsHeadless() const override { return false; }

    // F11: fullscreen and back; with no window manager, by laying the window over the screen.
    void ToggleFullscreen();

  private:
    WindowBackend(std::filesystem::path settingsFile, std::shared_ptr<FontLibrary> fonts);
    // Takes one SDL event: window bookkeeping, then the game's share, if any.
    void Take(const SDL_Event& event, std::vector<InputEvent>& events);
    void UpdateGeometry();
    bool IsFullscreen() const;
    void FillScreen(bool fill);
    void RememberPlacement();
    void OpenController(int deviceIndex);

    std::filesystem::path settingsFile_;
    WindowSettings settings_;
    PlacementTracker placement_;
    std::shared_ptr<FontLibrary> fonts_;
    LibraryFontMetrics metrics_;
    std::unique_ptr<MixerAudioDevice> audio_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<CanvasRenderer> canvas_;
    InputTranslator input_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    bool controllersOpen_ = false;
    bool vsync_ = false;
    Uint64 lastPresent_ = 0;
    long long framesShown_ = 0;
    bool unchangedFrame_ = false;  // the last wait for input ran out with none
    Uint64 startTicks_ = 0;
    bool quitAfterFirstFrame_ = false;
    bool quitAfterReady_ = false;
    bool screenFilled_ = false;  // fullscreen done by hand (no window manager)
    SDL_Rect windowedPlace_{0, 0, WindowSettings::kDefaultWidth, WindowSettings::kDefaultHeight};
};

}  // namespace bs::sdl
