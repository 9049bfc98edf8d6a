/*
 * Combines the enabled groups on an object and its ancestors into one alpha or one flag. The three
 * queries share the same upward walk, which goes on for as long as their callback returns true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"

#include <algorithm>

namespace platform {

namespace {
// Calls `fn` for each enabled group from the object upwards until one ignores its parents.
template <class Fn> void forEachGroup(const GameObject& object, Fn fn) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) {
                // The callback runs first, so a group that ignores its parents still counts
                // itself.
                if (!fn(*g) || g->ignoreParentGroups) return;
            }
}
} // namespace

float CanvasGroup::effectiveAlpha(const GameObject& object) {
    float a = 1;
    forEachGroup(object, [&](const CanvasGroup& g) {
        // Clamped per group, so an alpha above 1 cannot make up for a faded group elsewhere; 0.5
        // under 0.5 gives 0.25.
        a *= std::clamp(g.alpha, 0.f, 1.f);
        return true;
    });
    return a;
}

bool CanvasGroup::effectiveInteractable(const GameObject& object) {
    bool on = true;
    // The assigned value is also the callback's result, so the first false ends the walk and no
    // group above can overwrite it.
    forEachGroup(object, [&](const CanvasGroup& g) { return on = g.interactable; });
    return on;
}

bool CanvasGroup::effectiveBlocksRaycasts(const GameObject& object) {
    bool on = true;
    forEachGroup(object, [&](const CanvasGroup& g) { return on = g.blocksRaycasts; });
    return on;
}

} // namespace platform
