/*
 * Looks up tagged children and measures widgets for the tracing code. The lookups go one level
 * deep and return plain pointers to objects the parent still owns.
 */
#include "tracing/TR_CommonUtil.h"

#include "platform/GameObject.h"
#include "platform/Input.h"

using platform::GameObject;

GameObject* TR_CommonUtil::FindChildByTag(const GameObject* theParent, const std::string& childTag) {
    if (!theParent || childTag.empty()) return nullptr;
    // A child already being destroyed is passed over, so the caller does not get an object that is
    // about to go.
    for (auto& child : theParent->children())
        if (!child->isDestroying() && child->tag == childTag) return child.get();
    return nullptr;
}

std::vector<GameObject*> TR_CommonUtil::FindChildrenByTag(const GameObject* theParent,
                                                          const std::string& childTag) {
    std::vector<GameObject*> out;
    if (!theParent || childTag.empty()) return out;
    for (auto& child : theParent->children())
        if (!child->isDestroying() && child->tag == childTag) out.push_back(child.get());
    return out;
}

platform::Rect TR_CommonUtil::RectTransformToScreenSpace(const platform::Transform& transform) {
    const platform::Vec3 scale = transform.lossyScale();
    const platform::Vec3 position = transform.position();
    // Flips y: with a screen 768 high, a position y of 100 becomes 668.
    return {position.x, platform::Input::screenSize().y - position.y, transform.size.x * scale.x,
            transform.size.y * scale.y};
}
