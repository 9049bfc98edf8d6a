#pragma once

struct SDL_Window;

namespace platform {

// Whether a window manager looks after the window (one that follows the desktop's standard and says so
// on the root window). A bare X session, such as a classroom's kiosk, has none: then nobody makes a
// window full screen but the window itself. Other systems (Wayland) are taken to have one.
bool hasWindowManager(SDL_Window* window);

} // namespace platform
