/*
 * Hands injected input to the program's polling and passes screenshot requests to a borrowed
 * drawing function; nothing here waits, so the wait time given to polling is ignored.
 */
#include "platform/headless/headless_backend.h"

#include "platform/log.h"

namespace bs {

HeadlessBackend::HeadlessBackend(std::unique_ptr<FontMetrics> metrics,
                                 ScreenshotFunction screenshot)
    : metrics_(metrics ? std::move(metrics) : std::make_unique<ApproximateFontMetrics>()),
      screenshot_(std::move(screenshot)) {}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& events, double) {
    // Appends, so events already in the caller's vector stay ahead; clearing the queue then keeps
    // an injected event from arriving twice.
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

bool HeadlessBackend::SaveScreenshot(const std::vector<ui::Element*>& canvases,
                                     Resources& resources, const std::filesystem::path& file) {
    if (!screenshot_) {
        log::Warning("screenshots need the SDL renderer, which this build lacks");
        return false;
    }
    return screenshot_(canvases, resources, file, windowSize_);
}

}  // namespace bs
