/*
 * Forwards a component's delayed calls, routines and enabled changes to the scene its game object
 * belongs to; the component stores no calls or routines itself. Starting work needs both a scene
 * and the mOn flag, and is otherwise dropped with a warning. Cancelling or querying needs only a
 * scene, and without one does nothing or answers false.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace platform {

Transform& Component::transform() const {
    return mGameObject->transform;
}
Scene* Component::scene() const {
    return mGameObject ? mGameObject->scene() : nullptr;
}

void Component::setEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    // Only mEnabled changes here, not the mOn flag that isActiveAndEnabled() reports; the scene is
    // told so that it can react.
    if (Scene* s = scene()) s->refreshComponent(*this);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    InvokeRepeating(name, delay, -1, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float interval,
                                std::function<void()> fn) {
    Scene* s = scene();
    if (!s || !mOn) {
        Log::warning("Invoke '" + name + "' ignored: the component is not active");
        return;
    }
    s->addInvoke(*this, name, delay, interval, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
    if (Scene* s = scene()) s->cancelInvokes(*this, &name);
}

void Component::CancelInvoke() {
    if (Scene* s = scene()) s->cancelInvokes(*this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    Scene* s = scene();
    return s && s->isInvoking(*this, name);
}

RoutineId Component::StartCoroutine(Routine routine) {
    Scene* s = scene();
    if (!s || !mOn) {
        Log::warning("A routine cannot start: the component is not active");
        // The empty id tests false, so a caller can tell that nothing started.
        return {};
    }
    return s->startRoutine(*this, std::move(routine));
}

// The id alone picks the routine; this component is not passed along.
void Component::StopCoroutine(RoutineId id) {
    if (Scene* s = scene()) s->stopRoutine(id);
}

void Component::StopAllCoroutines() {
    if (Scene* s = scene()) s->stopRoutines(*this);
}

} // namespace platform
