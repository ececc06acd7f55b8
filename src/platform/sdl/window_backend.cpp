#include "platform/sdl/window_backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_manager_check.h"

namespace bs::sdl {
namespace {

// When vsync does not hold the loop back (a virtual display, a driver that ignores it), frames
// are spaced this far apart so an animating screen does not take a whole core.
constexpr double kMinimumFrameSeconds = 1.0 / 60.0;

// The window's top edge, where its title bar is, lies on some display (not on a screen since
// unplugged, nor above the desktop).
bool IsOnSomeDisplay(int x, int y, int w) {
    const SDL_Point top{x + w / 2, y + 8};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && SDL_PointInRect(&top, &bounds)) {
            return true;
        }
    }
    return false;
}

#ifdef __EMSCRIPTEN__
constexpr bool kInBrowser = true;  // the page's canvas is the window
#else
constexpr bool kInBrowser = false;
#endif

double SecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Why the window should draw in software rather than through OpenGL, or nothing. A renderer asked
// for by name (SDL_RENDER_DRIVER) and the player's setting come first; otherwise OpenGL that
// would itself run in software (no GPU render node, or Mesa told to use llvmpipe or softpipe)
// costs more than twice the start-up and memory of SDL's own software renderer for the same
// frames.
std::string SoftwareRendererReason(WindowSettings::Renderer setting) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr ||
        setting == WindowSettings::Renderer::Accelerated) {
        return {};
    }
    if (setting == WindowSettings::Renderer::Software) {
        return "renderer=software in window.ini";
    }
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (forced != nullptr && std::string_view(forced) != "" && std::string_view(forced) != "0") {
        return "LIBGL_ALWAYS_SOFTWARE is set";
    }
    if (const char* gallium = std::getenv("GALLIUM_DRIVER")) {
        const std::string_view name(gallium);
        if (name == "llvmpipe" || name == "softpipe") {
            return "GALLIUM_DRIVER=" + std::string(name);
        }
    }
#ifdef __linux__
    std::error_code ec;
    bool renderNode = false;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        renderNode = renderNode || entry.path().filename().string().rfind("renderD", 0) == 0;
    }
    if (!renderNode) {
        return "no GPU render node in /dev/dri, so OpenGL would be a software rasteriser";
    }
#endif
    return {};
}

}  // namespace

WindowBackend::WindowBackend(std::filesystem::path settingsFile, std::shared_ptr<FontLibrary> fonts)
    : settingsFile_(std::move(settingsFile)), fonts_(std::move(fonts)), metrics_(fonts_) {}

std::unique_ptr<WindowBackend> WindowBackend::Open(const DeviceInfo& device, std::string& error) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Bloodspire");
    // Touches are read as fingers; their mouse copies would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without a display variable SDL would try Wayland (whose library prints its own complaint)
    // and then settle on a window nobody sees; say so in one line instead. A console driver
    // (kmsdrm) can still be asked for by name.
    const std::string asked =
        SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "";
    if (!kInBrowser && asked.empty() && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        error = "no display: DISPLAY and WAYLAND_DISPLAY are not set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        if (error.empty()) {
            error = "no video device";
        }
        return nullptr;
    }
    // With no display SDL 2.26 falls back on its offscreen driver by itself: the game would run
    // in a window nobody can see. Only a driver asked for by name (tests, measurements) may be
    // one without a screen.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && asked.find(driver) == std::string::npos) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "no display found (DISPLAY and WAYLAND_DISPLAY lead to none)";
        return nullptr;
    }
    std::unique_ptr<WindowBackend> backend(
        new WindowBackend(device.dataFolder / "window.ini", FontLibrary::Shared()));
    backend->startTicks_ = SDL_GetPerformanceCounter();
    WindowSettings& settings = backend->settings_;
    settings = WindowSettings::Load(backend->settingsFile_);
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    if (settings.x && settings.y && IsOnSomeDisplay(*settings.x, *settings.y, settings.width)) {
        x = *settings.x;
        y = *settings.y;
        backend->placement_.Opened(x, y);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    backend->window_ = SDL_CreateWindow("Bloodspire", x, y, settings.width, settings.height, flags);
    if (backend->window_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(backend->window_, WindowSettings::kMinimumSize,
                             WindowSettings::kMinimumSize);
    // The task bar and the window switcher show the game's own icon, not SDL's.
    const std::filesystem::path icon = device.assetFolder / "Icons" / "64" / "bloodspire.png";
    if (SDL_Surface* picture = IMG_Load(icon.c_str())) {
        SDL_SetWindowIcon(backend->window_, picture);
        SDL_FreeSurface(picture);
    }
    const std::string softwareReason = SoftwareRendererReason(settings.renderer);
    const char* namedDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!softwareReason.empty() ||
        (namedDriver != nullptr && std::string_view(namedDriver) == "software")) {
        // SDL would otherwise put the software renderer's window surface on an OpenGL texture,
        // loading the GL driver (Mesa's llvmpipe: 65 MB and most of the start-up) that the
        // software renderer is there to avoid. SDL_FRAMEBUFFER_ACCELERATION in the environment
        // still decides over this.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!softwareReason.empty()) {
        log::Info("drawing in software: " + softwareReason);
        backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        backend->renderer_ = SDL_CreateRenderer(
            backend->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (backend->renderer_ == nullptr) {
        log::Warning(std::string("no accelerated renderer (") + SDL_GetError() +
                     "); drawing in software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (backend->renderer_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(backend->renderer_, &info) == 0) {
        backend->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        log::Info(std::string("renderer: ") + info.name + (backend->vsync_ ? ", vsync" : ""));
    }
    backend->canvas_ = std::make_unique<CanvasRenderer>(backend->renderer_, *backend->fonts_);
    backend->audio_ = std::make_unique<MixerAudioDevice>();
    // For measuring start-up (docs/performance.md): quit as soon as the first frame is shown.
    const char* quit = std::getenv("BLOODSPIRE_QUIT_AFTER_FIRST_FRAME");
    backend->quitAfterFirstFrame_ = quit != nullptr && std::string_view(quit) == "1";
    // Or once the title's menu stands, every text of it drawn (the memory with its fonts open).
    const char* quitReady = std::getenv("BLOODSPIRE_QUIT_AFTER_READY");
    backend->quitAfterReady_ = quitReady != nullptr && std::string_view(quitReady) == "1";
    backend->UpdateGeometry();
    return backend;
}

WindowBackend::~WindowBackend() {
    if (window_ != nullptr) {
        RememberPlacement();
        if (!settings_.Save(settingsFile_)) {
            log::Warning("cannot keep the window's place in " + settingsFile_.string());
        }
    }
    for (auto& [id, controller] : controllers_) {
        SDL_GameControllerClose(controller);
    }
    if (controllersOpen_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    audio_.reset();
    canvas_.reset();  // its textures belong to the renderer
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 WindowBackend::WindowSize() const {
    int w = 0, h = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        return {kCanvasWidth, kCanvasHeight};
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

void WindowBackend::UpdateGeometry() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    input_.SetWindowGeometry({static_cast<float>(w), static_cast<float>(h)}, WindowSize());
}

bool WindowBackend::IsFullscreen() const {
    return screenFilled_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowBackend::RememberPlacement() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    settings_.fullscreen = IsFullscreen();
    // A fullscreen or maximised window would come back at that size as a plain window.
    if (settings_.fullscreen || (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) {
        return;
    }
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    settings_.x = placement_.KeptX(x);
    settings_.y = placement_.KeptY(y);
    if (w >= WindowSettings::kMinimumSize && h >= WindowSettings::kMinimumSize) {
        settings_.width = w;
        settings_.height = h;
    }
}

void WindowBackend::ToggleFullscreen() {
    RememberPlacement();  // the plain window's place, to return to
    const bool fullscreen = IsFullscreen();
    if (screenFilled_ || (!fullscreen && !HasWindowManager(window_))) {
        // SDL would only believe the window fills the screen: it would draw a frame of the
        // screen's size into a window left at its old size, a slice of the canvas.
        FillScreen(!fullscreen);
    } else if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) !=
               0) {
        log::Warning(std::string("cannot change to fullscreen: ") + SDL_GetError());
    }
    settings_.fullscreen = !fullscreen;
    UpdateGeometry();
}

void WindowBackend::FillScreen(bool fill) {
    if (fill) {
        SDL_GetWindowPosition(window_, &windowedPlace_.x, &windowedPlace_.y);
        SDL_GetWindowSize(window_, &windowedPlace_.w, &windowedPlace_.h);
        SDL_Rect bounds;
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        if (SDL_GetDisplayBounds(display, &bounds) != 0) {
            log::Warning(std::string("cannot change to fullscreen: ") + SDL_GetError());
            return;
        }
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_RaiseWindow(window_);
        screenFilled_ = true;
        log::Info("no window manager: fullscreen by laying the window over the screen");
        return;
    }
    screenFilled_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowedPlace_.w, windowedPlace_.h);
    SDL_SetWindowPosition(window_, windowedPlace_.x, windowedPlace_.y);
}

void WindowBackend::Take(const SDL_Event& event, std::vector<InputEvent>& events) {
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_MOVED) {
            const double open = static_cast<double>(SDL_GetPerformanceCounter() - startTicks_) /
                                static_cast<double>(SDL_GetPerformanceFrequency());
            placement_.Reported(event.window.data1, event.window.data2, open);
        }
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_MOVED) {
            UpdateGeometry();
            RememberPlacement();
        }
    } else if (event.type == SDL_CONTROLLERDEVICEADDED) {
        OpenController(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (auto it = controllers_.find(event.cdevice.which); it != controllers_.end()) {
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
        }
    }
    InputEvent input;
    if (!input_.Translate(event, input)) {
        return;
    }
    if (input.type == InputEvent::Type::KeyDown && input.key == Key::Fullscreen) {
        ToggleFullscreen();
    }
    events.push_back(input);
}

void WindowBackend::PollEvents(std::vector<InputEvent>& events, double waitSeconds) {
    UpdateGeometry();
    const std::size_t before = events.size();
    unchangedFrame_ = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Take(event, events);
    }
    // Sleep in the event queue, not in a loop: events the game ignores (a mouse moving with no
    // button down) go back to waiting for the rest of the time.
    const Uint64 start = SDL_GetPerformanceCounter();
    while (events.size() == before) {
        const double left = waitSeconds - SecondsSince(start);
        if (left <= 0.0) {
            break;
        }
        if (SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(left * 1000.0))) == 0) {
            break;
        }
        Take(event, events);
        while (SDL_PollEvent(&event) != 0) {
            Take(event, events);
        }
    }
    // The engine waits only when nothing moves without input; if the wait ran out with none,
    // the coming frame is the one on screen, and drawing it again would only cost power.
    unchangedFrame_ = waitSeconds > 0.0 && events.size() == before && framesShown_ > 0;
}

void WindowBackend::Present(const std::vector<ui::Element*>& canvases, const ui::Element* focus,
                            Resources& resources) {
    if (unchangedFrame_) {
        return;
    }
    ++framesShown_;
    const Vec2 size = WindowSize();
    canvas_->DrawFrame(canvases, focus, resources, metrics_, static_cast<int>(size.x),
                       static_cast<int>(size.y));
    SDL_RenderPresent(renderer_);
    // A browser calls each frame when the display wants one, and a wait would block its thread.
    if (!kInBrowser && lastPresent_ != 0) {
        const double spent = SecondsSince(lastPresent_);
        if (spent < kMinimumFrameSeconds) {
            SDL_Delay(static_cast<Uint32>((kMinimumFrameSeconds - spent) * 1000.0));
        }
    }
    lastPresent_ = SDL_GetPerformanceCounter();
}

bool WindowBackend::SaveScreenshot(const std::vector<ui::Element*>& canvases, Resources& resources,
                                   const std::filesystem::path& file) {
    return RenderToPng(canvases, resources, file);
}

void WindowBackend::AfterFirstFrame() {
    log::Info("first frame shown " +
              std::to_string(static_cast<int>(SecondsSince(startTicks_) * 1000.0)) +
              " ms after the window was asked for");
    if (quitAfterFirstFrame_) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    // Never the haptic subsystem: opening it can stall for seconds and the game has no use
    // for it. Controllers already plugged in arrive as SDL_CONTROLLERDEVICEADDED.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        controllersOpen_ = true;
    } else {
        log::Warning(std::string("no game controllers: ") + SDL_GetError());
    }
}

void WindowBackend::AfterReady() {
    if (quitAfterReady_) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

void WindowBackend::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (controllers_.contains(id)) {
        SDL_GameControllerClose(controller);  // the same controller announced twice
        return;
    }
    controllers_[id] = controller;
    log::Info(std::string("game controller: ") + SDL_GameControllerName(controller));
}

}  // namespace bs::sdl
