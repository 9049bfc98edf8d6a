/*
 * Plays one named clip at a time by pairing the name in mPlaying with a ClipPlayer that holds the
 * time. Each frame updateAll walks the active components, and advance poses the object and sends
 * out events. Event receivers may call back into Play or Stop, so both raise mGeneration, which
 * lets advance notice that its clip is no longer the current one.
 */
#include "platform/anim/LegacyAnimation.h"

#include "platform/ActiveList.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

void LegacyAnimation::addClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name;
    for (auto& [n, c] : mClips)
        if (n == name) {
            c = std::move(clip);
            return;
        }
    // The first clip added becomes the default unless one was set before. This must come before
    // the next line moves `name` away.
    if (defaultClip.empty()) defaultClip = name;
    mClips.emplace_back(std::move(name), std::move(clip));
}

bool LegacyAnimation::Play(const std::string& name) {
    for (auto& [n, c] : mClips)
        if (n == name) {
            ++mGeneration;
            mPlaying = n;
            mPlayer.start(c);
            // Posing at once shows the clip's first frame without waiting for the next advance.
            if (gameObject()) mPlayer.pose(*gameObject());
            return true;
        }
    Log::warning("Animation on '" + (gameObject() ? gameObject()->name : std::string()) + "' has no clip '" +
                 name + "'");
    return false;
}

bool LegacyAnimation::isPlaying() const {
    return !mPlaying.empty();
}

bool LegacyAnimation::IsPlaying(const std::string& name) const {
    return !mPlaying.empty() && mPlaying == name;
}

void LegacyAnimation::Stop() {
    ++mGeneration;
    mPlaying.clear();
    mPlayer.reset();
}

void LegacyAnimation::advance(float seconds) {
    if (mPlaying.empty() || !gameObject()) return;
    GameObject& target = *gameObject();
    const unsigned generation = mGeneration;
    mPlayer.advance(target, seconds * speed, [&](const std::string& name) {
        ClipPlayer::dispatch(target, name);
        // False ends the reporting when a receiver started another clip, stopped this one or
        // disabled the component.
        return generation == mGeneration && isActiveAndEnabled();
    });
    // A clip that does not loop ends once its last pose and its last events are out.
    if (generation == mGeneration && mPlayer.finished()) {
        // The generation check above keeps this from wiping out a clip that a receiver has just
        // started.
        mPlaying.clear();
        mPlayer.reset();
    }
}

void LegacyAnimation::updateAll(float seconds) {
    ActiveList<LegacyAnimation>::forEach([seconds](LegacyAnimation& a) { a.advance(seconds); });
}

void LegacyAnimation::OnEnable() {
    ActiveList<LegacyAnimation>::add(this);
    if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

void LegacyAnimation::OnDisable() {
    ActiveList<LegacyAnimation>::remove(this);
    Stop();
}

} // namespace platform
