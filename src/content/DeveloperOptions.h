#pragma once

// The developer options, set before the scene wakes. The screen flow carries them (UIController derives
// from this, so they read UIController::DEBUG_...); they live here, beside the static tuning values, so
// that the store can read them without including the screens.
struct DeveloperOptions {
    // Every monster counts as collected for every profile.
    static inline bool DEBUG_ADD_ALL_MONSTERS = false;
    // The whole store is wiped when the screen flow is created.
    static inline bool DEBUG_CLEAR_PLAYERPREFS = false;
    // Every level is open, and play and map show their cheat buttons.
    static inline bool DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS = false;
    // With the flag above: levels come from the development level server.
    static inline bool DEBUG_USU_ONLINE_XMLS = false;
};
