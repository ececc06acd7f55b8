#pragma once
// No window, no sound device: input comes from the scripted driver, sound goes to a silent
// mixer that keeps time. Text is measured with the metrics it is given (rough ones by default,
// real font metrics when the SDL backend lends them), and screenshots are drawn by whatever
// renderer the program lends it.

#include <functional>
#include <memory>

#include "platform/backend.h"

namespace bs {

class HeadlessBackend final : public Backend {
  public:
    // Renders the canvases into a PNG of the window's size.
    using ScreenshotFunction = std::function<bool(const std::vector<ui::Element*>&, Resources&,
                                                  const std::filesystem::path&, Vec2)>;

    explicit HeadlessBackend(std::unique_ptr<FontMetrics> metrics = nullptr,
                             ScreenshotFunction screenshot = nullptr);

    const FontMetrics& Metrics() const override { return *metrics_; }
    AudioDevice& Audio() override { return audio_; }
    SilentAudioDevice& SilentAudio() { return audio_; }
    Vec2 WindowSize() const override { return windowSize_; }
    void SetWindowSize(Vec2 size) { windowSize_ = size; }
    void PollEvents(std::vector<InputEvent>& events, double waitSeconds) override;
    void Present(const std::vector<ui::Element*>&, const ui::Element*, Resources&) override {}
    bool SaveScreenshot(const std::vector<ui::Element*>& canvases, Resources& resources,
                        const std::filesystem::path& file) override;
    bool IsHeadless() const override { return true; }
    bool HasPendingInput() const override { return !pending_.empty(); }

    // Queues input as if it came from a window.
    void Inject(const InputEvent& event) { pending_.push_back(event); }

  private:
    std::unique_ptr<FontMetrics> metrics_;
    ScreenshotFunction screenshot_;
    SilentAudioDevice audio_;
    Vec2 windowSize_{kCanvasWidth, kCanvasHeight};
    std::vector<InputEvent> pending_;
};

}  // namespace bs
