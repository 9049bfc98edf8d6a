#pragma once
#include "platform/Math.h"

#include <vector>

namespace platform {

// One thing the player did, as the backend reports it. Positions are screen pixels, origin at the
// lower-left corner of the window.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, BackKey, Quit };
    Type type;
    Vec2 position{};
    int pointerId = 0; // 0 is the mouse or the first finger
};

// The primary pointer and the back key, as the frame saw them. The engine applies the frame's events in
// the input phase; game code reads the result.
class Input {
public:
    static Vec2 mousePosition() { return sPosition; }
    static bool GetMouseButton(int button = 0) { return button == 0 && sHeld; }
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && sWentDown; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && sWentUp; }
    static bool backKeyDown() { return sBack; }
    static bool multiTouchEnabled() { return sMultiTouch; }
    static void setMultiTouchEnabled(bool on) { sMultiTouch = on; }
    static bool quitRequested() { return sQuit; }

    static Vec2 screenSize() { return sScreen; }
    static void setScreenSize(Vec2 size) { sScreen = size; }

    // Engine side.
    static void reset();
    static void beginFrame();
    // Applies one event; returns false when it belongs to a secondary finger that is ignored.
    static bool apply(const InputEvent& e);

private:
    static inline Vec2 sPosition{}, sScreen{1280, 800};
    static inline bool sHeld = false, sWentDown = false, sWentUp = false, sBack = false;
    static inline bool sMultiTouch = false, sQuit = false;
    static inline int sPrimaryId = -1;
};

} // namespace platform
