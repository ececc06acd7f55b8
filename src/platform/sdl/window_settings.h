#pragma once
// Where the desktop window was and how big, kept in "window.ini" in the data folder (apart from
// the save: it belongs to this machine's desktop, not to the player's game).
//
//   # Bloodspire window
//   x=120
//   y=80
//   width=540
//   height=960
//   fullscreen=0
//   renderer=software      (optional: software or accelerated; absent means auto)

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bs::sdl {

struct WindowSettings {
    static constexpr int kDefaultWidth = 540;  // portrait, the canvas at three quarters
    static constexpr int kDefaultHeight = 960;
    static constexpr int kMinimumSize = 200;
    static constexpr int kMaximumSize = 16384;

    std::optional<int> x;  // none: let the desktop place the window
    std::optional<int> y;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool fullscreen = false;
    // How the window draws: "renderer=software" or "renderer=accelerated" in the file; auto (no
    // line) uses the graphics card, but draws in software where OpenGL itself would (Mesa's
    // llvmpipe or softpipe): the same pictures for a fraction of the start-up and memory.
    enum class Renderer { Auto, Software, Accelerated };
    Renderer renderer = Renderer::Auto;

    bool operator==(const WindowSettings&) const = default;

    // Reads the file's text; unknown keys, bad numbers and sizes out of range fall back to the
    // defaults one by one, so a damaged file never keeps the window from opening.
    static WindowSettings Parse(std::string_view text);
    std::string Format() const;

    // A missing or unreadable file gives the defaults.
    static WindowSettings Load(const std::filesystem::path& file);
    // Writes a temporary file, syncs it and renames it over the old one; false on failure.
    bool Save(const std::filesystem::path& file) const;
};

// Window managers differ in what a requested position names: many put the frame's corner there,
// so the client area (the position SDL reports) lies a title bar lower, and a window reopened
// at the position it reported would creep down by that much on every start. The tracker learns
// the manager's offset from the positions reported soon after opening and takes it off
// every position kept.
class PlacementTracker {
  public:
    // Moves reported later than this after opening are the player's, not the manager's.
    static constexpr double kSettleSeconds = 2.0;

    // The window was opened at this position (none: the desktop chose it).
    void Opened(std::optional<int> x, std::optional<int> y);
    // The window reports this position `secondsOpen` after it opened.
    void Reported(int x, int y, double secondsOpen);
    // The position to keep for a window reported at (x, y).
    int KeptX(int x) const { return x - offsetX_; }
    int KeptY(int y) const { return y - offsetY_; }

  private:
    std::optional<int> requestedX_, requestedY_;
    int offsetX_ = 0;
    int offsetY_ = 0;
};

}  // namespace bs::sdl
