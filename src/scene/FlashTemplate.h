#pragma once
#include <string>

namespace platform {
class GameObject;
}

// The growth flash at "Gameplay/FlashAnimation": a burst of white light over the whole screen that
// flares up in a tenth of a second, hides the monster while it grows, and fades away with a ring of
// sparkles. Its light (the first child) covers the canvas at its own size whatever the flash is
// scaled by.
class FlashTemplate {
public:
    static inline const std::string kPath = "Gameplay/FlashAnimation";
    static constexpr const char* kSprite = "Sprites/UI/flash_burst";
    static void registerAll();
    static void build(platform::GameObject& root);
};
