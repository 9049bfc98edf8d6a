#include "platform/Input.h"

namespace platform {

void Input::reset() {
    sPosition = {};
    sHeld = sWentDown = sWentUp = sBack = sQuit = false;
    sMultiTouch = false;
    sPrimaryId = -1;
}

void Input::beginFrame() {
    sWentDown = sWentUp = sBack = false;
}

bool Input::apply(const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::BackKey:
        sBack = true;
        return true;
    case InputEvent::Type::Quit:
        sQuit = true;
        return true;
    case InputEvent::Type::PointerDown:
        // With multi-touch off only the first finger down is the pointer; others are ignored until it lifts.
        if (sHeld && e.pointerId != sPrimaryId) return sMultiTouch;
        sPrimaryId = e.pointerId;
        sHeld = true;
        sWentDown = true;
        sPosition = e.position;
        return true;
    case InputEvent::Type::PointerMove:
        if (sHeld && e.pointerId != sPrimaryId) return sMultiTouch;
        sPosition = e.position;
        return true;
    case InputEvent::Type::PointerUp:
        if (e.pointerId != sPrimaryId) return sMultiTouch && sHeld;
        sPosition = e.position;
        sHeld = false;
        sWentUp = true;
        sPrimaryId = -1;
        return true;
    }
    return false;
}

} // namespace platform
