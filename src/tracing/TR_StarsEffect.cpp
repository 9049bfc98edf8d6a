/*
 * Instantiates the star burst template at this object's x and y, with starEffectZPosition as its
 * z; without a template path, a scene or an instance it changes nothing.
 */
#include "tracing/TR_StarsEffect.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

void TR_StarsEffect::CreateStarsEffect() {
    if (starsEffectPrefab.empty() || !scene()) return;
    platform::GameObject* burst = scene()->Instantiate(starsEffectPrefab, starsEffectParent.get());
    if (!burst) return;
    const platform::Vec3 here = transform().position();
    mPosition = {here.x, here.y, starEffectZPosition};
    burst->transform.setPosition(mPosition);
    burst->transform.localEulerAngles = {0, 180, 0};
}
