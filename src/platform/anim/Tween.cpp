/*
 * Runs every tween as an entry in the current engine's TweenList. The starting functions only
 * queue an entry with a `begin` closure that captures the start value and an `apply` closure that
 * writes the eased one. The per-frame update does the timing, calls both and reports completion.
 * Cancelling and finishing only mark an entry dead; the end of update removes it, so the list
 * never shrinks while it is being walked.
 */
#include "platform/anim/Tween.h"

#include "platform/EngineContext.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/anim/TweenFade.h"
#include "platform/anim/TweenList.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

namespace {

using Entry = TweenList::Entry;

std::vector<std::unique_ptr<Entry>>& entries() {
    return EngineContext::current().tweens->entries;
}

TweenId add(GameObject* target, float duration, TweenOptions options, std::function<void()> begin,
            std::function<void(float)> apply) {
    auto e = std::make_unique<Entry>();
    e->id = EngineContext::current().tweens->nextId++;
    e->target = Ref<GameObject>(target);
    // Kept apart from the reference, which reads as null once the object is gone: this tells a
    // tween that lost its target from one that never had any.
    e->hasTarget = target != nullptr;
    e->duration = duration;
    e->options = std::move(options);
    e->begin = std::move(begin);
    e->apply = std::move(apply);
    TweenId id{e->id};
    entries().push_back(std::move(e));
    return id;
}

// Tweens a Vec3 read and written through the two accessors, each given the target.
template <class Get, class Set>
TweenId addVec3(GameObject& target, Vec3 to, float duration, TweenOptions options, Get get, Set set) {
    // Shared by both closures: the first fills it when the delay is over, the second reads it on
    // each step.
    auto from = std::make_shared<Vec3>();
    Ref<GameObject> ref(&target);
    return add(
        &target, duration, std::move(options), [ref, from, get] { *from = get(*ref); },
        [ref, from, to, set](float k) { set(*ref, Vec3::lerpUnclamped(*from, to, k)); });
}

} // namespace

TweenId Tween::move(GameObject& target, Vec3 to, float duration, TweenOptions options) {
    return addVec3(
        target, to, duration, std::move(options), [](GameObject& o) { return o.transform.localPosition; },
        [](GameObject& o, Vec3 v) { o.transform.localPosition = v; });
}

TweenId Tween::moveWorld(GameObject& target, Vec3 to, float duration, TweenOptions options) {
    return addVec3(
        target, to, duration, std::move(options), [](GameObject& o) { return o.transform.position(); },
        [](GameObject& o, Vec3 v) { o.transform.setPosition(v); });
}

TweenId Tween::scale(GameObject& target, Vec3 to, float duration, TweenOptions options) {
    return addVec3(
        target, to, duration, std::move(options), [](GameObject& o) { return o.transform.localScale; },
        [](GameObject& o, Vec3 v) { o.transform.localScale = v; });
}

// Interpolates the angles as plain numbers, not along the shortest turn: from 350 to 10 passes
// through 180 at half way.
TweenId Tween::rotate(GameObject& target, Vec3 to, float duration, TweenOptions options) {
    return addVec3(
        target, to, duration, std::move(options), [](GameObject& o) { return o.transform.localEulerAngles; },
        [](GameObject& o, Vec3 v) { o.transform.localEulerAngles = v; });
}

TweenId Tween::fade(GameObject& target, float alpha, float duration, TweenOptions options) {
    // This only warns; the tween is still queued and runs for its full time.
    if (!TweenFade::canFade(target)) Log::warning("Tween: nothing to fade on '" + target.name + "'");
    auto from = std::make_shared<float>(1.f);
    Ref<GameObject> ref(&target);
    return add(
        &target, duration, std::move(options), [ref, from] { *from = TweenFade::alpha(*ref); },
        [ref, from, alpha](float k) { TweenFade::setAlpha(*ref, *from + (alpha - *from) * k); });
}

TweenId Tween::value(GameObject* owner, float from, float to, float duration,
                     std::function<void(float)> setter, TweenOptions options) {
    // There is no `begin`, since the start value is given by the caller. A null owner leaves the
    // tween running until it ends or is cancelled by id.
    return add(owner, duration, std::move(options), {}, [from, to, setter = std::move(setter)](float k) {
        if (setter) setter(from + (to - from) * k);
    });
}

void Tween::cancel(TweenId id) {
    // Marks the entry instead of erasing it, because a callback inside update may call this. An id
    // of 0 matches nothing, as numbering starts at 1.
    for (auto& e : entries())
        if (e->id == id.value) e->dead = true;
}

void Tween::cancel(GameObject* target) {
    if (!target) return;
    for (auto& e : entries())
        if (e->hasTarget && e->target.get() == target) e->dead = true;
}

bool Tween::isTweening(GameObject* target) {
    if (!target) return false;
    return std::any_of(entries().begin(), entries().end(),
                       [target](auto& e) { return !e->dead && e->hasTarget && e->target.get() == target; });
}

bool Tween::isRunning(TweenId id) {
    return std::any_of(entries().begin(), entries().end(),
                       [id](auto& e) { return !e->dead && e->id == id.value; });
}

size_t Tween::count() {
    // Dead entries can still be in the list until update ends, so its size would count too many.
    return size_t(std::count_if(entries().begin(), entries().end(), [](auto& e) { return !e->dead; }));
}

void Tween::update(float seconds) {
    auto& list = entries();
    // Taken once, so tweens added by callbacks lie beyond it and wait for the next update.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Entry* e = list[i].get();
        if (e->dead) continue;
        if (e->hasTarget && (!e->target || e->target->isDestroying())) {
            e->dead = true;
            continue;
        }
        e->elapsed += seconds;
        if (e->elapsed < e->options.delay) continue;
        if (!e->begun) {
            e->begun = true;
            if (e->begin) e->begin();
        }
        // Time past the delay counts towards the run: with delay 0.5, duration 1 and elapsed 0.75,
        // run is 0.25 and t is 0.25.
        const float run = e->elapsed - e->options.delay;
        // A duration of zero or less goes straight to the end value and avoids the division.
        const float t = e->duration > 0 ? std::min(run / e->duration, 1.f) : 1.f;
        e->apply(applyEase(e->options.ease, t));
        if (t >= 1) {
            // Marked before the callback, so isRunning, isTweening and count already leave this
            // tween out when asked from there.
            e->dead = true;
            // The list may grow inside the callback; `e` stays put because entries are held by pointer.
            if (e->options.onComplete) {
                auto done = std::move(e->options.onComplete);
                done();
            }
        }
    }
    std::erase_if(list, [](auto& e) { return e->dead; });
}

} // namespace platform
