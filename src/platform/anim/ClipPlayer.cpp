#include "platform/anim/ClipPlayer.h"

#include "platform/GameObject.h"
#include "platform/anim/IAnimationEventReceiver.h"

#include <cmath>
#include <vector>

namespace platform {

void ClipPlayer::start(std::shared_ptr<const AnimationClip> clip, float normalizedTime) {
    mClip = std::move(clip);
    mElapsed = mClip ? std::max(0.0, double(normalizedTime) * mClip->length) : 0;
    mFresh = true;
}

float ClipPlayer::time() const {
    if (!mClip) return 0;
    double len = mClip->length;
    if (len <= 0) return 0;
    if (mClip->loop) return float(std::fmod(mElapsed, len));
    return float(std::min(mElapsed, len));
}

float ClipPlayer::normalizedTime() const {
    if (!mClip) return 0;
    if (mClip->length <= 0) return 1;
    return float(mElapsed / mClip->length);
}

bool ClipPlayer::finished() const {
    return mClip && !mClip->loop && mElapsed >= mClip->length;
}

void ClipPlayer::pose(GameObject& target) const {
    if (mClip && mClip->sample) mClip->sample(target, time());
}

void ClipPlayer::advance(GameObject& target, float seconds, const EventSink& sink) {
    if (!mClip) return;
    // Keep our own reference: a callback may start another clip on this player.
    std::shared_ptr<const AnimationClip> clip = mClip;
    const double len = clip->length;
    const double from = mElapsed;
    const bool inclusive = mFresh;
    mFresh = false;
    // Past the end of a clip that does not loop the time keeps counting (exit times beyond 1 need it);
    // the pose holds at the end.
    double to = len > 0 ? from + std::max(0.f, seconds) : 0;
    mElapsed = to;
    pose(target);

    const auto& events = clip->events();
    if (events.empty()) return;
    auto passes = [&](double at) { return (at > from || (inclusive && at == from)) && at <= to; };
    if (!clip->loop || len <= 0) {
        for (const auto& e : events)
            if (passes(e.time) && !sink(e.name)) return;
        return;
    }
    const long long first = static_cast<long long>(std::floor(from / len));
    const long long last = static_cast<long long>(std::floor(to / len));
    for (long long k = first; k <= last; ++k)
        for (const auto& e : events) {
            if (e.time < 0 || e.time > len) continue;
            if (passes(double(k) * len + e.time) && !sink(e.name)) return;
        }
}

void ClipPlayer::dispatch(GameObject& target, const std::string& name) {
    // Receivers may add or remove components while they handle the event.
    std::vector<Ref<Component>> receivers;
    for (auto& c : target.components())
        if (dynamic_cast<IAnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.get(); c && c->isActiveAndEnabled())
            dynamic_cast<IAnimationEventReceiver*>(c)->OnAnimationEvent(name);
}

} // namespace platform
