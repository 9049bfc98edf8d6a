/*
 * PlaySound is the path to a playing source, and PlayFeedback goes through it too. It keeps two
 * records by clip path: how often each was started, and which failed to load, so a failed path is
 * not loaded again.
 */
#include "shell/AudioController.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "shell/DestroyAfter.h"

void AudioController::OnDestroy() {
    // A later controller's Awake may already have replaced Instance, so only the current holder
    // clears it.
    if (Instance.get() == this) Instance.reset();
}

platform::Ref<platform::AudioSource> AudioController::PlaySound(const std::string& clipPath, float volume,
                                                                float pitch, bool allowDestroy) {
    if (clipPath.empty() || mMissing.count(clipPath)) return {};
    auto clip = platform::AudioClip::load(clipPath);
    if (!clip) {
        mMissing.insert(clipPath);
        return {};
    }
    ++mPlayed[clipPath];
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    const std::string name = clipPath.substr(clipPath.rfind('/') + 1);
    auto* holder = scene()->createObject("Sound: " + name, gameObject());
    auto* source = holder->AddComponent<platform::AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->pitch = pitch;
    source->Play();
    if (allowDestroy) holder->AddComponent<DestroyAfter>()->After = clip->length();
    return source;
}

std::string AudioController::PlayFeedback(const std::string& soundType) {
    std::string name, path;
    if (soundType == "positive") {
        name =
            positiveFeedbacks[static_cast<size_t>(platform::Random::Range(0, int(positiveFeedbacks.size())))];
        path = "Sounds/Voice/Feedbacks/Positive/" + name;
    }
    // An unknown kind leaves the path empty and ends in the warning, as does a clip that yields no
    // source.
    if (!path.empty() && PlaySound(path)) return name;
    platform::Log::warning("Sound Clip: '" + path + "' is missing");
    return "";
}

size_t AudioController::playCount(const std::string& clipPath) const {
    auto it = mPlayed.find(clipPath);
    return it == mPlayed.end() ? 0 : it->second;
}
