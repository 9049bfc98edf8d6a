#pragma once
#include <string>

namespace platform {
class GameObject;
}
class TR_GameManager;

// The pieces of a tracing screen around the letter, as a scene would hold them: the manager with its
// shape parent, the hand that follows the finger, the glow, the win dialog with its stars, and the
// praise clips. The owner puts the shapes in and listens to onComplete.
class TR_TracingArea {
public:
    // Builds them under `parent` (an object on a canvas) and returns the manager.
    static TR_GameManager* Build(platform::GameObject& parent);

    static constexpr float kWinDialogSize = 520;
};
