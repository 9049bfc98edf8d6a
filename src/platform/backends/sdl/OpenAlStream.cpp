/*
 * Feeds a file to a source through a rotating set of buffers. open fills them but does not start
 * the source; the caller plays it and then calls pump, which swaps played buffers for fresh chunks
 * until none is left. mQueued mirrors the source's queue, so its front belongs to the next buffer
 * to come off. The source belongs to the caller and must outlive the stream.
 */
#include "platform/backends/sdl/OpenAlStream.h"

#include "platform/Log.h"
#include "platform/audio/SndfileDecoder.h"

#include <AL/al.h>
#include <sndfile.h>

namespace platform::sdl {

std::unique_ptr<OpenAlStream> OpenAlStream::open(const AudioClip& clip, unsigned source, bool loop) {
    SF_INFO info{};
    SNDFILE* f = sf_open(clip.streamFile.c_str(), SFM_READ, &info);
    if (!f || info.channels < 1 || info.channels > 2) {
        if (f) sf_close(f);
        Log::error("Audio: cannot stream '" + clip.path + "'");
        return nullptr;
    }
    std::unique_ptr<OpenAlStream> s(new OpenAlStream());
    s->mFile = f;
    s->mSource = source;
    s->mChannels = info.channels;
    s->mRate = info.samplerate;
    s->mTotalFrames = size_t(info.frames);
    s->mLoop = loop;
    s->mPath = clip.path;
    alGenBuffers(kBuffers, s->mBuffers);
    // A clip of 10000 frames that does not loop fills two buffers, with 8192 and 1808 frames, and
    // the third call stops the loop.
    for (unsigned b : s->mBuffers)
        if (!s->queue(b)) break;
    if (s->mQueued.empty()) s->mEnded = true;
    return s;
}

OpenAlStream::~OpenAlStream() {
    alSourceStop(mSource);
    // OpenAL will not delete buffers that are still queued on a source.
    alSourcei(mSource, AL_BUFFER, 0);
    alDeleteBuffers(kBuffers, mBuffers);
    if (mFile) sf_close(static_cast<SNDFILE*>(mFile));
}

bool OpenAlStream::queue(unsigned buffer) {
    auto* f = static_cast<SNDFILE*>(mFile);
    mPcm.resize(size_t(kChunkFrames) * size_t(mChannels));
    int16_t* pcm = mPcm.data();
    sf_count_t got = 0;
    bool rewound = false;
    // A loop shorter than a chunk is joined without a gap: a file of 5000 frames gives 5000,
    // rewinds, then gives 3192 more.
    while (got < kChunkFrames) {
        sf_count_t n = readClipped(f, pcm + got * mChannels, kChunkFrames - long(got), mChannels);
        if (n > 0) {
            got += n;
            rewound = false;
            continue;
        }
        // At the end: a loop starts over (once per chunk, so an empty file cannot spin here).
        if (!mLoop || rewound || sf_seek(f, 0, SEEK_SET) < 0) break;
        rewound = true;
    }
    if (got == 0) return false;
    alBufferData(buffer, mChannels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm,
                 ALsizei(size_t(got) * size_t(mChannels) * sizeof(int16_t)), mRate);
    alSourceQueueBuffers(mSource, 1, &buffer);
    mQueued.push_back(size_t(got));
    return true;
}

bool OpenAlStream::pump() {
    if (mEnded) return false;
    ALint processed = 0;
    alGetSourcei(mSource, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(mSource, 1, &buffer);
        if (!mQueued.empty()) {
            mPlayedFrames += mQueued.front();
            mQueued.pop_front();
        }
        // At the end of the file the buffer stays off the queue, so mQueued runs empty and the
        // stream can end.
        queue(buffer);
    }
    ALint state = AL_STOPPED;
    alGetSourcei(mSource, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) {
        // The game stalled longer than the queued lead: play on from what is queued.
        if (mQueued.empty()) {
            mEnded = true;
            return false;
        }
        alSourcePlay(mSource);
    }
    return true;
}

float OpenAlStream::position() const {
    ALint offset = 0;
    alGetSourcei(mSource, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the oldest buffer still queued, so only unqueued buffers are added.
    // In a loop of 100000 frames, 98304 played plus an offset of 5000 wraps to 3304.
    size_t frames = mPlayedFrames + size_t(offset);
    if (mTotalFrames > 0) frames %= mTotalFrames;
    return mRate > 0 ? float(frames) / float(mRate) : 0.f;
}

} // namespace platform::sdl
