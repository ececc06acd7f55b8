#include "platform/web/browser_loop.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "platform/log.h"
#include "platform/viewport_fit.h"
#include "platform/web/save_folder_sync.h"

namespace bs::web {
namespace {

// A quiet game (nothing moves without input) is stepped this often at most, as the desktop loop
// wakes from its wait; a phone's battery is spared the frames in between.
constexpr double kIdleFrameSeconds = 0.5;

struct BrowserLoop {
    Engine& engine;
    SaveFolderSync saves;
    double lastFrame = 0.0;
};

bool InputPending() {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

void Step(void* state) {
    BrowserLoop& loop = *static_cast<BrowserLoop*>(state);
    const double now = emscripten_get_now() / 1000.0;
    if (loop.engine.IsQuiet() && !InputPending() && now - loop.lastFrame < kIdleFrameSeconds) {
        return;
    }
    loop.lastFrame = now;
    try {
        loop.engine.Frame(0.0);
    } catch (const std::exception& error) {
        // As the desktop's main does: one line, then the game stops (the page says so).
        log::Error(std::string("fatal: ") + error.what());
        emscripten_cancel_main_loop();
        EM_ASM({
            if (Module.onAbort)
                Module.onAbort();
        });
        return;
    }
    loop.saves.AfterFrame();
}

char* CopyForScript(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) {
        std::memcpy(copy, text.c_str(), text.size() + 1);
    }
    return copy;
}

}  // namespace

void RunInBrowser(Engine& engine, std::filesystem::path saveFile) {
    // The loop lives as long as the page; the browser owns the stack from here on.
    auto* loop = new BrowserLoop{engine, SaveFolderSync(std::move(saveFile))};
    emscripten_set_main_loop_arg(Step, loop, 0, true);
    std::abort();  // not reached: the call above hands the thread to the browser
}

}  // namespace bs::web

// What the page's script may ask the running game (the browser test drives the page through
// these, as the scripted driver drives the desktop build). Each returns text the caller frees.
extern "C" {

// The state block of the scripted driver, and whether anything still moves without input.
EMSCRIPTEN_KEEPALIVE char* bs_web_state() {
    if (!bs::Engine::HasCurrent()) {
        return bs::web::CopyForScript("");
    }
    bs::Engine& engine = bs::Engine::Current();
    std::string text = engine.CollectState().Render();
    text += std::string("quiet: ") + (engine.IsQuiet() ? "yes" : "no") + "\n";
    return bs::web::CopyForScript(text);
}

// The centre of a shown element, in the canvas's drawing-buffer pixels ("x y"); empty when the
// element is absent or hidden.
EMSCRIPTEN_KEEPALIVE char* bs_web_locate(const char* id) {
    if (!bs::Engine::HasCurrent() || id == nullptr) {
        return bs::web::CopyForScript("");
    }
    bs::Engine& engine = bs::Engine::Current();
    const bs::ui::Element* element = engine.FindElement(id);
    if (element == nullptr || !element->IsShownInTree()) {
        return bs::web::CopyForScript("");
    }
    const bs::Vec2 window = engine.GetBackend().WindowSize();
    const bs::Letterbox letterbox(window.x, window.y);
    const bs::Vec2 centre = letterbox.CanvasToWindow(element->WorldRect()).Center();
    return bs::web::CopyForScript(std::to_string(centre.x) + " " + std::to_string(centre.y));
}
}
