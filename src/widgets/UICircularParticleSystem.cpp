/*
 * Rolls a chance at each fixed step to make a particle as a child of this object, and when
 * disabled destroys all its children, whether it made them or not.
 */
#include "widgets/UICircularParticleSystem.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"

void UICircularParticleSystem::FixedUpdate() {
    if (particle.empty() || !scene() || platform::Random::value() >= kChance) return;
    if (platform::GameObject* made = scene()->Instantiate(particle, gameObject())) {
        made->transform.localPosition = {};
        made->transform.localEulerAngles = {};
    }
}

void UICircularParticleSystem::OnDisable() {
    if (!scene()) return;
    for (auto& child : gameObject()->children())
        scene()->Destroy(child.get());
}
