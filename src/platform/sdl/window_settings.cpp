/*
 * Turns the window's settings into text and back, and keeps them in a file that is replaced whole.
 * Load reads the file and hands its text to Parse, which starts from the defaults and overrides
 * what it can read; Save writes the text from Format to a temporary file and renames it into
 * place. PlacementTracker is separate and touches no file: Opened must come before the position
 * reports, since they are measured against the position it stores.
 */
#include "platform/sdl/window_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace bs::sdl {
namespace {

// Positions beyond this are not on any desktop; sizes are clamped separately.
constexpr int kPositionLimit = 100000;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// The whole text must be a number within low and high: "540" passes, while "540px", "+540", an
// empty value and one too big for int give none.
std::optional<int> ParseInt(std::string_view s, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// A single write may take only part of the text, so this continues from where the last one
// stopped.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

WindowSettings WindowSettings::Parse(std::string_view text) {
    WindowSettings settings;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // The last line may lack a newline; adding 1 to npos would wrap to 0 and the loop would
        // never end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        if (key == "x") {
            settings.x = ParseInt(value, -kPositionLimit, kPositionLimit);
        } else if (key == "y") {
            settings.y = ParseInt(value, -kPositionLimit, kPositionLimit);
        } else if (key == "width") {
            // An out-of-range size becomes the default, not the nearest limit: width=100 gives
            // 540. When a key is repeated, the last line wins.
            settings.width = ParseInt(value, kMinimumSize, kMaximumSize).value_or(kDefaultWidth);
        } else if (key == "height") {
            settings.height = ParseInt(value, kMinimumSize, kMaximumSize).value_or(kDefaultHeight);
        } else if (key == "fullscreen") {
            settings.fullscreen = value == "1";
        } else if (key == "renderer") {
            settings.renderer = value == "software"      ? Renderer::Software
                                : value == "accelerated" ? Renderer::Accelerated
                                                         : Renderer::Auto;
        }
    }
    // A position is only meaningful as a pair.
    if (!settings.x || !settings.y) {
        settings.x.reset();
        settings.y.reset();
    }
    return settings;
}

// Leaves out a position that is not a full pair and an Auto renderer, because Parse reads their
// absence as exactly those values.
std::string WindowSettings::Format() const {
    std::ostringstream out;
    out << "# Bloodspire window\n";
    if (x && y) {
        out << "x=" << *x << "\ny=" << *y << '\n';
    }
    out << "width=" << width << "\nheight=" << height << "\nfullscreen=" << (fullscreen ? 1 : 0)
        << '\n';
    if (renderer != Renderer::Auto) {
        out << "renderer=" << (renderer == Renderer::Software ? "software" : "accelerated") << '\n';
    }
    return out.str();
}

WindowSettings WindowSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return WindowSettings{};
    }
    std::string text;
    // A window file is a few lines; anything much longer is not ours.
    text.resize(4096);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the stream's fail state, so the byte count tells how
    // much text there is.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return Parse(text);
}

bool WindowSettings::Save(const std::filesystem::path& file) const {
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    const bool written = WriteAll(fd, Format()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // Syncing the folder makes the rename itself durable. The new file is already in place, so a
    // failure here does not change the result.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void PlacementTracker::Opened(std::optional<int> x, std::optional<int> y) {
    requestedX_ = x;
    requestedY_ = y;
    offsetX_ = offsetY_ = 0;
}

void PlacementTracker::Reported(int x, int y, double secondsOpen) {
    // The last report while the manager settles the window wins: SDL may first echo the
    // position asked for before the manager's own placement arrives.
    if (!requestedX_ || !requestedY_ || secondsOpen > kSettleSeconds) {
        return;
    }
    // If y=80 was requested and 117 is reported, the offset is 37 and KeptY(117) gives 80 again; a
    // later move to 237 is kept as 200.
    offsetX_ = x - *requestedX_;
    offsetY_ = y - *requestedY_;
}

}  // namespace bs::sdl
