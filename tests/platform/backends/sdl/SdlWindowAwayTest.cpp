#include "platform/Input.h"
#include "platform/backends/sdl/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::InputEvent;
using platform::SdlBackend;

namespace {
std::string said(SdlBackend& backend, const std::vector<Uint8>& windowEvents, bool press = false) {
    for (Uint8 what : windowEvents) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    if (press) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&e);
    }
    std::vector<InputEvent> out;
    backend.pollEvents(out);
    std::string words;
    for (const InputEvent& e : out) {
        if (e.type == InputEvent::Type::Away) words += "away ";
        if (e.type == InputEvent::Type::Back) words += "back ";
    }
    return words;
}
} // namespace

// The window's own events tell the game when it is away (hidden, minimised, another window in use) and
// when it is back; each change is said once. Shown again or pressed, the window is the one in use, even
// where no window manager gives it the focus back.
TEST(SdlWindowAway, HiddenMinimisedOrUnfocusedIsAwayAndEachChangeIsSaidOnce) {
    SdlBackend backend(SdlBackend::Options{SdlBackend::Mode::Offscreen, 320, 200});
    ASSERT_TRUE(backend.ok());
    const struct {
        std::vector<Uint8> events;
        bool press;
        const char* says;
    } cases[] = {
        {{SDL_WINDOWEVENT_FOCUS_LOST}, false, "away "},
        {{SDL_WINDOWEVENT_FOCUS_GAINED}, false, "back "},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}, false, "away "},
        {{SDL_WINDOWEVENT_FOCUS_GAINED}, false, ""}, // still minimised
        {{SDL_WINDOWEVENT_RESTORED}, false, "back "},
        {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_LOST}, false, "away "},
        {{SDL_WINDOWEVENT_SHOWN}, false, "back "},
        {{SDL_WINDOWEVENT_FOCUS_LOST}, true, "away back "},
        {{SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_EXPOSED}, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(said(backend, c.events, c.press), c.says) << int(c.events.front());
}
