/*
 * Asks the X server whether an EWMH window manager has announced itself on the root window. Builds
 * without X11 support, and windows on other systems, get true without a query.
 */
#include "platform/sdl/window_manager_check.h"

#ifdef BLOODSPIRE_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace bs::sdl {

bool HasWindowManager(SDL_Window* window) {
#ifdef BLOODSPIRE_HAVE_X11
    SDL_SysWMinfo info;
    // SDL compares this version with its own before filling the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    Display* display = info.info.x11.display;
    // A running EWMH window manager names its check window on the root window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // The True above means look up only, so None shows that no client has ever created this name.
    if (check == None) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A missing property still returns Success, with type None and count 0, so the type and count
    // decide.
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        type == XA_WINDOW && count == 1;
    if (data != nullptr) {
        XFree(data);
    }
    return found;
#else
    (void)window;
    return true;
#endif
}

}  // namespace bs::sdl
