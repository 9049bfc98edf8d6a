#pragma once
#include "platform/audio/AudioDevice.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

// Plays nothing but keeps time like a sound card: a voice ends after length / pitch seconds of game time.
// It remembers the sounds started, so tests can ask what was heard: the recent ones only, so that a run
// of thousands of levels keeps its size.
class HeadlessAudioDevice : public AudioDevice {
public:
    struct Played {
        std::string clip; // the clip's name
        std::string path;
        float volume;
        float pitch;
        bool loop;
        bool music;
    };

    Voice play(std::shared_ptr<const AudioClip> clip, const Params& params) override;
    void stop(Voice voice) override;
    void setPaused(Voice voice, bool paused) override;
    void setVolume(Voice voice, float volume) override;
    void setPitch(Voice voice, float pitch) override;
    void setLoop(Voice voice, bool loop) override;
    bool isPlaying(Voice voice) const override;
    float position(Voice voice) const override;
    void update(float seconds) override;
    void setAllPaused(bool paused) override;

    static constexpr size_t kMaxKeptPlayed = 20000;
    // Oldest first.
    const std::vector<Played>& played() const { return mPlayed; }
    bool allPaused() const { return mAllPaused; }
    void clearPlayed() { mPlayed.clear(); }
    size_t voiceCount() const { return mVoices.size(); }

private:
    struct State {
        std::shared_ptr<const AudioClip> clip;
        Params params;
        double position = 0;
        bool paused = false;
    };
    std::map<Voice, State> mVoices;
    std::vector<Played> mPlayed;
    bool mAllPaused = false;
};

} // namespace platform
