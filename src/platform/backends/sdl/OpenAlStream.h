#pragma once
#include "platform/audio/AudioClip.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform::sdl {

// A long clip played from its file: a few short buffers are queued on one OpenAL source and refilled as
// they are played, so a three-minute tune costs a fraction of a millisecond per refill instead of a
// tenth of a second of decoding before it can start. A loop goes back to the start of the file.
class OpenAlStream {
public:
    static constexpr int kBuffers = 4;
    static constexpr int kChunkFrames = 8192; // about 0.19 s at 44.1 kHz; four give 0.7 s of lead

    // Null (and a log line) when the file cannot be opened again.
    static std::unique_ptr<OpenAlStream> open(const AudioClip& clip, unsigned source, bool loop);
    ~OpenAlStream();
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;

    void setLoop(bool loop) { mLoop = loop; }
    // Refills what the source has played and restarts it after a stall; false once the sound has ended.
    bool pump();
    bool ended() const { return mEnded; }
    float position() const;

private:
    OpenAlStream() = default;
    // Decodes the next chunk into `buffer` and queues it; false at the end of a clip that does not loop.
    bool queue(unsigned buffer);

    void* mFile = nullptr; // SNDFILE
    unsigned mSource = 0;
    unsigned mBuffers[kBuffers] = {};
    int mChannels = 1;
    int mRate = 44100;
    size_t mTotalFrames = 0;
    bool mLoop = false;
    bool mEnded = false;
    std::deque<size_t> mQueued; // frames in each queued buffer, oldest first
    std::vector<int16_t> mPcm;  // one chunk, reused for every refill
    size_t mPlayedFrames = 0;   // frames of the buffers already played
    std::string mPath;
};

} // namespace platform::sdl
