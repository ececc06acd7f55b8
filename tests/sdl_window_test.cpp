// The desktop window on SDL's offscreen video driver (a real window with no display).
#ifdef BLOODSPIRE_HAVE_SDL

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/device.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_backend.h"
#include "platform/sdl/window_settings.h"
#include "platform/ui/element.h"

namespace bs::sdl {
namespace {

class WindowBackendTest : public ::testing::Test {
  protected:
    WindowBackendTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bs-window-XXXXXX").string();
        device.dataFolder = ::mkdtemp(pattern.data()) != nullptr ? pattern : "/tmp";
        UseDriver("offscreen");
        // The software renderer drawing straight into the window, and the dummy sound driver:
        // the machine's GL and sound drivers would otherwise load, and what they keep at exit
        // is not the game's.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    ~WindowBackendTest() override {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        std::filesystem::remove_all(device.dataFolder);
    }
    static void UseDriver(const char* driver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    std::unique_ptr<Backend> Open() {
        std::string error;
        auto backend = CreateWindowBackend(device, error);
        EXPECT_NE(backend, nullptr) << error;
        return backend;
    }
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    DeviceInfo device;
};

TEST_F(WindowBackendTest, WithNoDisplayThereIsNoWindowAndAOneLineReason) {
    UseDriver("no-such-driver");
    std::string error;
    EXPECT_EQ(CreateWindowBackend(device, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(WindowBackendTest, AWindowNobodyCanSeeIsRefusedUnlessAskedFor) {
    // SDL falls back on its offscreen driver when there is no display: that is no window for
    // the player. The X11 and Wayland drivers fail without their display variables.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (std::getenv("SDL_VIDEODRIVER") != nullptr) {
        GTEST_SKIP() << "SDL_VIDEODRIVER is set";
    }
    const std::string savedDisplay = display ? display : "";
    const std::string savedWayland = wayland ? wayland : "";
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    std::string error;
    EXPECT_EQ(CreateWindowBackend(device, error), nullptr);
    EXPECT_FALSE(error.empty());
    // A display variable naming no display: SDL ends on its offscreen driver, still refused.
    ::setenv("DISPLAY", ":987", 1);
    error.clear();
    EXPECT_EQ(CreateWindowBackend(device, error), nullptr);
    EXPECT_FALSE(error.empty());
    ::unsetenv("DISPLAY");
    if (display) {
        ::setenv("DISPLAY", savedDisplay.c_str(), 1);
    }
    if (wayland) {
        ::setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
    }
}

TEST_F(WindowBackendTest, TheWindowOpensPortraitDrawsAndKeepsItsSize) {
    {
        auto backend = Open();
        ASSERT_NE(backend, nullptr);
        EXPECT_FALSE(backend->IsHeadless());
        EXPECT_FLOAT_EQ(backend->WindowSize().x, WindowSettings::kDefaultWidth);
        EXPECT_FLOAT_EQ(backend->WindowSize().y, WindowSettings::kDefaultHeight);
        Resources resources(device.dataFolder);
        auto root = std::make_shared<ui::Canvas>("root");
        root->Add<ui::Text>("t", Rect{0, 0, 720, 100}, "塔 tower 탑");
        backend->Present({root.get()}, nullptr, resources);
        backend->AfterFirstFrame();
        EXPECT_GT(backend->Metrics().Advance("ko", 20, U'탑'), 10.0f);
    }
    const WindowSettings kept = WindowSettings::Load(device.dataFolder / "window.ini");
    EXPECT_EQ(kept.width, WindowSettings::kDefaultWidth);
    EXPECT_EQ(kept.height, WindowSettings::kDefaultHeight);

    WindowSettings wider = kept;
    wider.width = 600;
    wider.height = 1000;
    ASSERT_TRUE(wider.Save(device.dataFolder / "window.ini"));
    auto backend = Open();
    ASSERT_NE(backend, nullptr);
    EXPECT_FLOAT_EQ(backend->WindowSize().x, 600);
    EXPECT_FLOAT_EQ(backend->WindowSize().y, 1000);
}

TEST_F(WindowBackendTest, PollingWaitsForInputInsteadOfSpinning) {
    auto backend = Open();
    ASSERT_NE(backend, nullptr);
    std::vector<InputEvent> events;
    backend->PollEvents(events, 0.0);
    events.clear();
    // Nothing arrives: the call sleeps the whole wait in the event queue.
    const auto start = std::chrono::steady_clock::now();
    backend->PollEvents(events, 0.3);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_TRUE(events.empty());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_3;
    Push(key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    backend->PollEvents(events, 10.0);  // returns at once: input is waiting
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].key, Key::Digit3);
    EXPECT_EQ(events[1].type, InputEvent::Type::Quit);
}

TEST_F(WindowBackendTest, F11SwitchesToFullscreenAndTheWindowComesBackThatWay) {
    {
        auto backend = Open();
        ASSERT_NE(backend, nullptr);
        std::vector<InputEvent> events;
        backend->PollEvents(events, 0.0);  // the window's own first events
        events.clear();
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F11;
        Push(key);
        backend->PollEvents(events, 0.0);
        std::erase_if(
            events, [](const InputEvent& e) { return e.type == InputEvent::Type::WindowChanged; });
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].key, Key::Fullscreen);
    }
    EXPECT_TRUE(WindowSettings::Load(device.dataFolder / "window.ini").fullscreen);
}

}  // namespace
}  // namespace bs::sdl

#endif  // BLOODSPIRE_HAVE_SDL
