#include "platform/backends/sdl/SdlGamepads.h"

#include "platform/Log.h"

#include <string>

namespace platform {

SdlGamepads::SdlGamepads() {
    // Without controllers the game is played as before: by pointer and keys.
    mStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!mStarted) Log::info(std::string("No game controllers: ") + SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
    for (auto& [id, pad] : mOpen)
        SDL_GameControllerClose(pad);
    if (mStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::handle(const SDL_Event& e, std::vector<InputEvent>& out, bool windowAway) {
    using T = InputEvent::Type;
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
        if (!pad) {
            Log::warning(std::string("A game controller cannot be opened: ") + SDL_GetError());
            return true;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (mOpen.count(id)) {
            SDL_GameControllerClose(pad); // the same one again: SDL counts each open
            return true;
        }
        mOpen[id] = pad;
        const char* name = SDL_GameControllerName(pad);
        Log::info(std::string("Game controller: ") + (name ? name : "without a name"));
        return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = mOpen.find(e.cdevice.which);
        if (it == mOpen.end()) return true;
        SDL_GameControllerClose(it->second);
        mOpen.erase(it);
        // The child's hands left the game: as when the window goes away, a level pauses. Nothing else is
        // away, so the game is at once back in use, waiting on its pause popup.
        Log::info("A game controller was pulled out: the game is paused");
        out.push_back({T::Away});
        if (!windowAway) out.push_back({T::Back});
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
        switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            out.push_back({T::BackKey});
            break;
        case SDL_CONTROLLER_BUTTON_A:
            out.push_back({T::FocusPress});
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out.push_back({T::FocusLeft});
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out.push_back({T::FocusRight});
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out.push_back({T::FocusUp});
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out.push_back({T::FocusDown});
            break;
        default:
            break;
        }
        return true;
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERDEVICEREMAPPED:
        return true;
    default:
        return false;
    }
}

} // namespace platform
