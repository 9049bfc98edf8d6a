#include "platform/backends/sdl/SdlGamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

using platform::InputEvent;
using platform::SdlGamepads;

namespace {
using Types = std::vector<InputEvent::Type>;

// What the pads made of the events SDL has queued so far.
Types pump(SdlGamepads& pads, bool windowAway = false) {
    std::vector<InputEvent> out;
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        pads.handle(e, out, windowAway);
    Types types;
    for (const auto& i : out)
        types.push_back(i.type);
    return types;
}

// A controller that SDL plays itself, with the buttons of a common pad.
SDL_JoystickID attach() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    return index < 0 ? -1 : SDL_JoystickGetDeviceInstanceID(index);
}
} // namespace

// B is the back key, and a pad pulled out in the middle of play is the player going away and coming
// back at once (a level waits on its pause popup); with the window away already it stays away.
TEST(SdlGamepads, BIsTheBackKeyAndAPadPulledOutIsTheGameLeftAlone) {
    SdlGamepads pads;
    for (const bool windowAway : {false, true}) {
        SCOPED_TRACE(windowAway ? "the window is away" : "the window is in use");
        const SDL_JoystickID id = attach();
        if (id < 0) GTEST_SKIP() << "no virtual controllers here: " << SDL_GetError();
        pump(pads);
        ASSERT_EQ(pads.count(), 1) << "a pad plugged in is opened";
        SDL_Joystick* stick = SDL_JoystickFromInstanceID(id);
        const int index = [&] {
            for (int i = 0; i < SDL_NumJoysticks(); ++i)
                if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
            return -1;
        }();
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
        EXPECT_EQ(pump(pads), Types{InputEvent::Type::BackKey});
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        EXPECT_EQ(pump(pads), Types{InputEvent::Type::FocusPress}) << "A presses the focused button";
        SDL_JoystickDetachVirtual(index);
        const Types expected = windowAway ? Types{InputEvent::Type::Away}
                                          : Types{InputEvent::Type::Away, InputEvent::Type::Back};
        EXPECT_EQ(pump(pads, windowAway), expected);
        EXPECT_EQ(pads.count(), 0);
    }
}
