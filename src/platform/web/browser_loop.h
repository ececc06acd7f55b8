#pragma once
// The frame loop of the page: the browser calls it once per display frame
// (requestAnimationFrame); nothing may block, so it never sleeps for input the way the desktop
// loop does.

#include <filesystem>

#include "platform/engine.h"

namespace bs::web {

// Runs the engine's frames until the page is closed; does not return. `saveFile` is the save
// whose every flush is written back to the browser's storage.
[[noreturn]] void RunInBrowser(Engine& engine, std::filesystem::path saveFile);

}  // namespace bs::web
