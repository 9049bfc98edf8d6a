#pragma once
#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

#include <memory>
#include <vector>

namespace platform {

// Plays clips on the current audio device. The fields may be changed at any time; the audio system
// hands the changes to the device each frame. Disabling or destroying the source stops its sounds.
class AudioSource : public Component {
public:
    PLATFORM_CLONEABLE(AudioSource)
    AudioSource() = default;
    AudioSource(const AudioSource& o);

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool music = false; // plays on the device's music voice

    // Starts `clip` from the beginning (stopping it first if it was playing).
    void Play();
    // Plays a clip on top of the main one, at `volumeScale` times the source's volume; Stop() ends it too.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // The main clip is playing and not paused.
    bool isPlaying() const;
    bool isPaused() const { return mPaused; }
    // Seconds into the main clip.
    float time() const;
    // Moves `volume` to `target` over `seconds` of game time.
    void fadeVolume(float target, float seconds);

    void sync(float seconds);
    static void updateAll(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void stopAll();

    AudioDevice::Voice mVoice = 0;
    std::vector<std::pair<AudioDevice::Voice, float>> mOneShots; // voice, volume scale
    bool mPaused = false;
    float mSentVolume = -1, mSentPitch = -1;
    bool mSentLoop = false;
    float mFadeTarget = 0, mFadeSpeed = 0;
    bool mFading = false;
};

} // namespace platform
