/*
 * Folds the frame's events into the current engine's input state, which the getters then read.
 * beginFrame() has to run before the frame's events are applied, because it clears the flags that
 * last one frame; the held button, position, quit and away carry over. A single primary pointer
 * drives the position and button.
 */
#include "platform/Input.h"

#include "platform/EngineContext.h"

namespace platform {

namespace {
Input::State& state() {
    return EngineContext::current().input;
}
} // namespace

Vec2 Input::mousePosition() {
    return state().position;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && state().held;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && state().wentDown;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && state().wentUp;
}
bool Input::backKeyDown() {
    return state().back;
}
bool Input::takeBackKey() {
    const bool down = state().back;
    state().back = false;
    return down;
}
bool Input::multiTouchEnabled() {
    return state().multiTouch;
}
void Input::setMultiTouchEnabled(bool on) {
    state().multiTouch = on;
}
bool Input::quitRequested() {
    return state().quit;
}
void Input::setQuitGuarded(bool on) {
    state().quitGuarded = on;
}
bool Input::closeAsked() {
    return state().closeAsked;
}
void Input::requestQuit() {
    state().quit = true;
}
bool Input::isAway() {
    return state().away;
}
bool Input::wentAway() {
    return state().wentAway;
}
Vec2 Input::screenSize() {
    return state().screen;
}
void Input::setScreenSize(Vec2 size) {
    state().screen = size;
}

void Input::reset() {
    // The screen size is the backend's, not the player's: it stays.
    State& s = state();
    // Fields not named here return to their defaults, so multi-touch goes off and no pointer is
    // primary.
    s = State{.screen = s.screen, .quitGuarded = s.quitGuarded};
}

void Input::beginFrame() {
    State& s = state();
    // `held` stays, so a long press reads as held in later frames, but as down only in its first.
    s.wentDown = s.wentUp = s.back = s.closeAsked = s.wentAway = false;
}

bool Input::apply(const InputEvent& e) {
    State& s = state();
    switch (e.type) {
    case InputEvent::Type::BackKey:
        s.back = true;
        return true;
    // Picks the flag to set: a guarded close lasts one frame, while `quit` stays set until
    // reset().
    case InputEvent::Type::Quit:
        (s.quitGuarded ? s.closeAsked : s.quit) = true;
        return true;
    case InputEvent::Type::Away:
        s.wentAway = !s.away;
        s.away = true;
        return true;
    case InputEvent::Type::Back:
        s.away = false;
        return true;
    case InputEvent::Type::FocusNext:
    case InputEvent::Type::FocusPrevious:
    case InputEvent::Type::FocusLeft:
    case InputEvent::Type::FocusRight:
    case InputEvent::Type::FocusUp:
    case InputEvent::Type::FocusDown:
    case InputEvent::Type::FocusPress:
        return true; // the engine's focus navigator reads them
    case InputEvent::Type::PointerDown:
        // With multi-touch off only the first finger down is the pointer; others are ignored until it lifts.
        if (s.held && e.pointerId != s.primaryId) return s.multiTouch;
        // If finger 0 is held, finger 1 never gets here: its press leaves the state alone and only
        // the return value depends on multi-touch.
        s.primaryId = e.pointerId;
        s.held = true;
        s.wentDown = true;
        s.position = e.position;
        return true;
    case InputEvent::Type::PointerMove:
        // With nothing held any pointer passes, so a mouse moves the position without a press.
        if (s.held && e.pointerId != s.primaryId) return s.multiTouch;
        s.position = e.position;
        return true;
    case InputEvent::Type::PointerUp:
        if (e.pointerId != s.primaryId) return s.multiTouch && s.held;
        s.position = e.position;
        s.held = false;
        s.wentUp = true;
        // No pointer is primary now, so a repeated up for pointer 0 fails the test above and does
        // not set wentUp again.
        s.primaryId = -1;
        return true;
    }
    return false;
}

} // namespace platform
