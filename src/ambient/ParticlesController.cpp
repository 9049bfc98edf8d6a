/*
 * Checks every frame and destroys its own object once the particle system there is no longer
 * playing.
 */
#include "ambient/ParticlesController.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/ParticleSystem.h"

void ParticlesController::Update() {
    auto* particles = GetComponent<platform::ParticleSystem>();
    if (particles && !particles->isPlaying()) scene()->Destroy(gameObject());
}
