#pragma once
// Whether a window manager looks after the game's window. Without one (a bare X server: a kiosk,
// a session started with xinit and the game alone) nobody answers SDL's request for fullscreen,
// and the window has to be laid over the screen by the game itself.

#include <SDL.h>

namespace bs::sdl {

// True unless the window is on an X server with no EWMH window manager (Wayland and other
// systems always manage their windows).
bool HasWindowManager(SDL_Window* window);

}  // namespace bs::sdl
