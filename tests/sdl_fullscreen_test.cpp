// F11 in a real X server with no window manager (Xvfb, as on a bare kiosk or a fresh session):
// the screen Xvfb shows must hold the whole canvas after the toggle, not a slice of a window
// left at its old size. The frame is read from the X server's own screen (Xvfb -fbdir), not
// from what the renderer believes it drew.
#ifdef BLOODSPIRE_HAVE_SDL

#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/device.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_backend.h"
#include "platform/ui/element.h"
#include "platform/viewport_fit.h"

extern char** environ;

namespace bs::sdl {
namespace {

namespace fs = std::filesystem;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

// The screen of an Xvfb server as the XWD file it keeps in its -fbdir (a 24-bit ZPixmap).
struct ScreenDump {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB

    static std::optional<ScreenDump> Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        auto field = [&](std::size_t index) -> std::uint32_t {  // big-endian header words
            const std::size_t at = index * 4;
            return at + 4 > bytes.size()
                       ? 0u
                       : (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                             (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
        };
        const std::uint32_t headerSize = field(0), bitsPerPixel = field(11),
                            bytesPerLine = field(12), colours = field(19);
        ScreenDump dump;
        dump.width = static_cast<int>(field(4));
        dump.height = static_cast<int>(field(5));
        const std::size_t start = headerSize + colours * 12u;
        if (bitsPerPixel != 32 || field(7) != 0 /* least significant byte first */ ||
            start + std::size_t{bytesPerLine} * static_cast<std::size_t>(dump.height) >
                bytes.size()) {
            return std::nullopt;
        }
        dump.pixels.resize(static_cast<std::size_t>(dump.width * dump.height));
        for (int y = 0; y < dump.height; ++y) {
            for (int x = 0; x < dump.width; ++x) {
                const std::size_t at = start + static_cast<std::size_t>(y) * bytesPerLine +
                                       static_cast<std::size_t>(x) * 4u;
                dump.pixels[static_cast<std::size_t>(y * dump.width + x)] =
                    std::uint32_t{bytes[at]} | (std::uint32_t{bytes[at + 1]} << 8) |
                    (std::uint32_t{bytes[at + 2]} << 16);
            }
        }
        return dump;
    }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// An Xvfb of its own on a free display number, with no window manager; gone with the fixture.
class XvfbFullscreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bs-xvfb-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        device_.dataFolder = folder_ / "data";
        fs::create_directories(device_.dataFolder);
        const char* server = "/usr/bin/Xvfb";
        if (!fs::exists(server)) {
            GTEST_SKIP() << "no Xvfb on this machine";
        }
        for (int number = 140; number < 240 && pid_ <= 0; ++number) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
                continue;
            }
            display_ = ":" + std::to_string(number);
            const std::string screen =
                std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
            const std::string fbdir = folder_.string();
            std::vector<std::string> args = {server,   display_, "-screen",   "0",  screen,
                                             "-fbdir", fbdir,    "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (auto& a : args) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            pid_t pid = 0;
            if (posix_spawn(&pid, server, nullptr, nullptr, argv.data(), environ) != 0) {
                continue;
            }
            pid_ = pid;
            const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
            for (int wait = 0; wait < 100 && !fs::exists(socket); ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (!fs::exists(socket)) {
                StopServer();
            }
        }
        if (pid_ <= 0) {
            GTEST_SKIP() << "Xvfb would not start";
        }
        const char* before = std::getenv("DISPLAY");
        oldDisplay_ = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
        ::setenv("DISPLAY", display_.c_str(), 1);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    void TearDown() override {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (oldDisplay_) {
            ::setenv("DISPLAY", oldDisplay_->c_str(), 1);
        } else {
            ::unsetenv("DISPLAY");
        }
        StopServer();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    void StopServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    // Lets the X server and the window settle: events taken, the frame drawn again.
    void Settle(Backend& backend, const std::vector<ui::Element*>& canvases, Resources& resources) {
        std::vector<InputEvent> events;
        for (int i = 0; i < 20; ++i) {
            backend.PollEvents(events, 0.02);
            backend.Present(canvases, nullptr, resources);
        }
    }
    std::optional<ScreenDump> Screen() const { return ScreenDump::Read(folder_ / "Xvfb_screen0"); }

    fs::path folder_;
    DeviceInfo device_;
    std::string display_;
    std::optional<std::string> oldDisplay_;
    pid_t pid_ = -1;
};

TEST_F(XvfbFullscreenTest, F11ShowsTheWholeCanvasOnTheScreenAtOnce) {
    // A canvas whose top and bottom bands and middle are told apart by colour.
    auto canvas = std::make_shared<ui::Canvas>("c");
    auto middle = canvas->Add<ui::Panel>("middle", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    middle->color = Color::Hex(0x0000ff);
    auto top = canvas->Add<ui::Panel>("top", Rect{0, 0, kCanvasWidth, 80});
    top->color = Color::Hex(0x00ff00);
    auto bottom = canvas->Add<ui::Panel>("bottom", Rect{0, kCanvasHeight - 80, kCanvasWidth, 80});
    bottom->color = Color::Hex(0xff0000);
    const std::vector<ui::Element*> canvases{canvas.get()};
    Resources resources(device_.assetFolder);

    std::string error;
    auto backend = CreateWindowBackend(device_, error);
    ASSERT_NE(backend, nullptr) << error;
    Settle(*backend, canvases, resources);
    const Vec2 windowed = backend->WindowSize();

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&key);
    Settle(*backend, canvases, resources);

    const auto screen = Screen();
    ASSERT_TRUE(screen.has_value());
    ASSERT_EQ(screen->width, kScreenWidth);
    // The canvas as the letterbox places it on the whole screen: a band of each colour from the
    // top to the bottom of the screen, in its middle column.
    const Rect area = Letterbox(kScreenWidth, kScreenHeight).CanvasArea();
    const int x = static_cast<int>(area.x + area.w / 2);
    EXPECT_EQ(screen->At(x, 4), 0x00ff00u) << "the top of the canvas at the top of the screen";
    EXPECT_EQ(screen->At(x, kScreenHeight / 2), 0x0000ffu);
    EXPECT_EQ(screen->At(x, kScreenHeight - 4), 0xff0000u)
        << "the bottom of the canvas at the bottom of the screen";
    // Its edges where the letterbox puts them, not where a smaller window's would be.
    EXPECT_EQ(screen->At(static_cast<int>(area.x) + 3, kScreenHeight / 2), 0x0000ffu);
    EXPECT_EQ(screen->At(static_cast<int>(area.x + area.w) - 3, kScreenHeight / 2), 0x0000ffu);
    EXPECT_EQ(backend->WindowSize().y, kScreenHeight);

    // And back: the window it was.
    SDL_PushEvent(&key);
    Settle(*backend, canvases, resources);
    EXPECT_EQ(backend->WindowSize().x, windowed.x);
    EXPECT_EQ(backend->WindowSize().y, windowed.y);
}

}  // namespace
}  // namespace bs::sdl

#endif  // BLOODSPIRE_HAVE_SDL
