#pragma once
#include "platform/Math.h"

#include <vector>

namespace platform {

// One thing the player did, as the backend reports it. Positions are screen pixels, origin at the
// lower-left corner of the window.
struct InputEvent {
    // Away: the window was hidden, minimised or lost the focus; Back: it is seen and used again.
    // The Focus types move the keyboard's focus over the buttons (Tab, Shift-Tab, the arrows) and press
    // the focused one (Return, space); see FocusNavigator.
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        BackKey,
        Quit,
        Away,
        Back,
        FocusNext,
        FocusPrevious,
        FocusLeft,
        FocusRight,
        FocusUp,
        FocusDown,
        FocusPress
    };
    Type type;
    Vec2 position{};
    int pointerId = 0; // 0 is the mouse or the first finger
};

// The primary pointer and the back key, as the current engine's frame saw them. The engine applies the
// frame's events in the input phase; game code reads the result.
class Input {
public:
    static Vec2 mousePosition();
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static bool backKeyDown();
    // The back key does one thing a frame: the screen that acts on it takes it, and whoever looks after
    // that sees it no more. True when it went down this frame and nobody had taken it yet.
    static bool takeBackKey();
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool on);
    static bool quitRequested();
    // With the quit guarded (a classroom's game), closing the window only asks: closeAsked() is true in
    // the frame it was asked, and the game decides; requestQuit() ends the game.
    static void setQuitGuarded(bool on);
    static bool closeAsked();
    static void requestQuit();
    // The window is hidden, minimised or not the one in use; wentAway() only in the frame it happened.
    static bool isAway();
    static bool wentAway();

    static Vec2 screenSize();
    static void setScreenSize(Vec2 size);

    // Engine side.
    static void reset();
    static void beginFrame();
    // Applies one event; returns false when it belongs to a secondary finger that is ignored.
    static bool apply(const InputEvent& e);

    // What an engine keeps of input (see EngineContext).
    struct State {
        Vec2 position{}, screen{1280, 800};
        bool held = false, wentDown = false, wentUp = false, back = false;
        bool multiTouch = false, quit = false, quitGuarded = false, closeAsked = false;
        bool away = false, wentAway = false;
        int primaryId = -1;
    };
};

} // namespace platform
