/*
 * Finds the one alpha value that a fade works on, trying the canvas group, then the graphic, then
 * the sprite renderer. Reading and writing must keep the same order, or a fade would start from
 * one component's alpha and change another's.
 */
#include "platform/anim/TweenFade.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRenderer.h"

namespace platform {

// A canvas group fades the whole subtree at once, so it comes before the object's own colour.
bool TweenFade::canFade(const GameObject& target) {
    return target.GetComponent<CanvasGroup>() || target.GetComponent<Graphic>() ||
           target.GetComponent<SpriteRenderer>();
}

float TweenFade::alpha(const GameObject& target) {
    if (auto* g = target.GetComponent<CanvasGroup>()) return g->alpha;
    if (auto* g = target.GetComponent<Graphic>()) return g->color.a;
    if (auto* s = target.GetComponent<SpriteRenderer>()) return s->color.a;
    return 1;
}

// Does nothing when the object has none of the three components.
void TweenFade::setAlpha(GameObject& target, float alpha) {
    if (auto* g = target.GetComponent<CanvasGroup>())
        g->alpha = alpha;
    else if (auto* g = target.GetComponent<Graphic>())
        g->color.a = alpha;
    else if (auto* s = target.GetComponent<SpriteRenderer>())
        s->color.a = alpha;
}

} // namespace platform
