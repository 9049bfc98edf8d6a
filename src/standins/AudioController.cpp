/*
 * Logs each requested clip in played and gives it a SoundPlayback on a child object, already
 * stopped, so callers can count sounds and still get a source back.
 */
#include "standins/AudioController.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

#include <algorithm>

platform::Ref<SoundPlayback> AudioController::PlaySound(const std::string& clip, float volume, float pitch,
                                                        bool allowDestroy) {
    // An empty name gives an empty reference and leaves no entry in played.
    if (clip.empty()) return {};
    played.push_back(clip);
    auto* holder = scene()->createObject("Sound " + clip, gameObject());
    auto* source = holder->AddComponent<SoundPlayback>();
    source->clip = clip;
    source->volume = volume;
    source->pitch = pitch;
    // Sounds without a clip file end at once; a kept one lives until its owner destroys it.
    source->playing = false;
    if (allowDestroy) scene()->Destroy(holder);
    return source;
}

std::string AudioController::PlayRandomVoice(const std::string& kind) {
    std::string name = "Sounds/Voice/" + kind;
    played.push_back(name);
    return name;
}

// Compares whole names, so a voice is counted under its full path, such as Sounds/Voice/positive.
size_t AudioController::playCount(const std::string& clip) const {
    return static_cast<size_t>(std::count(played.begin(), played.end(), clip));
}
