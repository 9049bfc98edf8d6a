/*
 * Asks the X server whether the root window carries the property by which a standard window
 * manager announces itself; a window that is null, not on X11 or cannot be queried counts as
 * managed.
 */
#include "platform/backends/sdl/SdlWindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

bool hasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // The True above looks up the atom without creating it, so None means no client has named this
    // property yet.
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const int got = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                       &type, &format, &count, &left, &data);
    const bool present = got == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return present;
}

} // namespace platform
