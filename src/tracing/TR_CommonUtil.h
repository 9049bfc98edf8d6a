#pragma once
#include "platform/Math.h"

#include <string>
#include <vector>

namespace platform {
class GameObject;
class Transform;
} // namespace platform

// Small helpers the tracing pieces share.
class TR_CommonUtil {
public:
    // The first direct child with that tag; none for an empty tag or no parent.
    static platform::GameObject* FindChildByTag(const platform::GameObject* theParent,
                                                const std::string& childTag);
    // Every direct child with that tag, in child order.
    static std::vector<platform::GameObject*> FindChildrenByTag(const platform::GameObject* theParent,
                                                                const std::string& childTag);
    // The widget's size times its world scale (width by x, height by y), at x = its position x and
    // y = screen height − its position y.
    static platform::Rect RectTransformToScreenSpace(const platform::Transform& transform);
};
