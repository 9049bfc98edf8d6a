#pragma once
#include "platform/Input.h"
#include "platform/Math.h"

#include <vector>

namespace platform {

class Scene;

// What the engine needs from a window system: the player's input, the window size and drawing.
// The headless backend has no window; the SDL backend has a real one.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;
    virtual Vec2 screenSize() const = 0;
    virtual void render(Scene& scene) = 0;
    // Blocks until the display wants the next frame (vsync); the headless backend returns at once.
    virtual void waitForNextFrame() {}
    virtual bool isHeadless() const { return false; }
    // Brings the window to the front, restored if it was minimised (a second copy was started).
    virtual void showWindow() {}
    // While a level is played the display does not dim or sleep; otherwise its own settings hold.
    virtual void keepScreenAwake(bool awake) { (void)awake; }
};

} // namespace platform
