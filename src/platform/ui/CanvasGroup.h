#pragma once
#include "platform/Component.h"

namespace platform {

class GameObject;

// Fades and locks a whole subtree. Alpha multiplies down the parent chain; an object takes pointer hits
// only when every group above it blocks raycasts, and buttons and sliders react only when every group
// above them is interactable.
class CanvasGroup : public Component {
public:
    PLATFORM_CLONEABLE(CanvasGroup)

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the walk up the chain here, as if the groups above did not exist.
    bool ignoreParentGroups = false;

    static float effectiveAlpha(const GameObject& object);
    static bool effectiveInteractable(const GameObject& object);
    static bool effectiveBlocksRaycasts(const GameObject& object);
};

} // namespace platform
