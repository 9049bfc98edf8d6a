#include "platform/EngineSystems.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"

namespace platform {

void installSystems(Engine& engine) {
    // Tweens first, so that a clip sampled afterwards wins over a tween on the same property, as an
    // animated object's own pose should.
    engine.addSystem([] { Tween::update(Time::deltaTime()); });
    engine.addSystem([] {
        const float dt = Time::deltaTime();
        Animator::updateAll(dt);
        LegacyAnimation::updateAll(dt);
        ParticleSystem::updateAll(dt);
    });
    engine.addSystem([] {
        const float dt = Time::deltaTime();
        AudioSource::updateAll(dt);
        AudioDevice::current().update(dt);
    });
}

} // namespace platform
