#pragma once
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace platform {

// Where sounds are heard. Voices are numbered once for the whole run, so a number from an earlier device
// simply reads as not playing.
class AudioDevice {
public:
    using Voice = uint64_t;
    struct Params {
        float volume = 1;
        float pitch = 1; // playback rate: 2 is an octave up and half as long
        bool loop = false;
        bool music = false; // the one music voice, never taken for another sound
    };

    virtual ~AudioDevice() = default;

    virtual Voice play(std::shared_ptr<const AudioClip> clip, const Params& params) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setPaused(Voice voice, bool paused) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void setPitch(Voice voice, float pitch) = 0;
    virtual void setLoop(Voice voice, bool loop) = 0;
    // Playing or paused, not yet at its end.
    virtual bool isPlaying(Voice voice) const = 0;
    // Seconds into the clip.
    virtual float position(Voice voice) const = 0;
    // Once per frame with the frame's game time.
    virtual void update(float seconds) = 0;
    // Every sound and the music held where they are (the window is away), and let go on again.
    virtual void setAllPaused(bool paused) = 0;

    // The current engine's device; a silent one until the game or a test installs another.
    static AudioDevice& current();
    static void setCurrent(std::unique_ptr<AudioDevice> device);

protected:
    static Voice nextVoice();
};

} // namespace platform
