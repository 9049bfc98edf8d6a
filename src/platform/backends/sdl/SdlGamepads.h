#pragma once
#include "platform/Input.h"

#include <SDL.h>
#include <map>
#include <vector>

namespace platform {

// The game controllers plugged in: each is opened as it comes, its B button is the back key, and one
// pulled out is read as the player going away (a level pauses until the child is back at it).
class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Reads `e` when it is a controller's; `windowAway` says whether the window is away already, so a
    // controller pulled out does not bring it back. False for an event of anything else.
    bool handle(const SDL_Event& e, std::vector<InputEvent>& out, bool windowAway);
    int count() const { return static_cast<int>(mOpen.size()); }

private:
    bool mStarted = false;
    std::map<SDL_JoystickID, SDL_GameController*> mOpen;
};

} // namespace platform
