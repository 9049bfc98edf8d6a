#pragma once
#include "platform/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <vector>

namespace platform::sdl {

class OpenAlStream;

// The sound card through OpenAL Soft: a pool of sources for effects and voices, and one source kept for
// the music. Long clips (music) are streamed from their files. Pitch is the source's playback rate, so a
// monster at pitch 1.5 really speaks higher and faster. Every sound plays flat (no placement in space).
class OpenAlAudioDevice : public AudioDevice {
public:
    // Null (and a log line) when there is no device to open.
    static std::unique_ptr<OpenAlAudioDevice> open(int poolSize = 32);
    // Reads sound files with libsndfile and plays them on OpenAL when a device opens; otherwise the
    // silent device stays. Returns whether sound is heard.
    static bool install();

    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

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

    size_t busySources() const { return mVoices.size(); }

private:
    struct VoiceState {
        unsigned source;
        std::shared_ptr<const AudioClip> clip;
        bool music;
        bool loop;
        uint64_t order;
        std::shared_ptr<OpenAlStream> stream; // a streamed clip (music) reads its file as it plays
    };
    struct BufferHandle;

    OpenAlAudioDevice(void* device, void* context);
    unsigned bufferFor(const AudioClip& clip);
    unsigned takeSource(bool music);
    void release(std::map<Voice, VoiceState>::iterator it);
    const VoiceState* find(Voice voice) const;

    // ALCdevice and ALCcontext, kept opaque so that no OpenAL header leaks out of this backend.
    void* mDevice;
    void* mContext;
    std::vector<unsigned> mPool;
    unsigned mMusic = 0;
    std::map<Voice, VoiceState> mVoices;
    std::vector<std::weak_ptr<BufferHandle>> mBuffers;
    uint64_t mOrder = 0;
    // The sources that were playing when every sound was paused, to go on with.
    std::vector<unsigned> mHeld;
    bool mAllPaused = false;
};

} // namespace platform::sdl
