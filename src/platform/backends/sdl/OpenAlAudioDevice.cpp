/*
 * Plays clips on a fixed set of OpenAL sources, with one source reserved for music. Playing a clip
 * finds or makes its buffer, or opens a stream for a long one, takes a source and records a voice
 * in mVoices. That map also decides which sources are free, so a source comes back only when its
 * voice is released, by stop, by update once the sound has ended, or to make room for another.
 * Update has to be called regularly, because it also feeds the streams. Pausing everything
 * remembers which sources were playing so that just those go on afterwards.
 */
#include "platform/backends/sdl/OpenAlAudioDevice.h"

#include "platform/Log.h"
#include "platform/audio/SndfileDecoder.h"
#include "platform/backends/sdl/OpenAlStream.h"
#include "platform/backends/sdl/StderrCapture.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <string>

namespace platform::sdl {

// A clip's buffer on this device. When the device closes first it deletes the buffer itself and marks
// the handle, so a clip that lives on in the resource cache does not free it twice.
struct OpenAlAudioDevice::BufferHandle {
    // Only compared with the current device's address, never followed.
    const OpenAlAudioDevice* device;
    ALuint buffer = 0;
    bool deleted = false;
    ~BufferHandle() {
        if (!deleted && buffer) alDeleteBuffers(1, &buffer);
    }
};

namespace {
// What the sound system and its drivers print while the device opens (on a machine without sound, a few
// lines of their own errors) goes into the log, not onto the terminal.
void logWhatWasSaid(StderrCapture& capture) {
    std::string said = capture.release();
    // Trailing line ends go first, so they do not become spaces, and output of nothing but line
    // ends is not logged.
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r'))
        said.pop_back();
    std::replace(said.begin(), said.end(), '\n', ' '); // one line of the log
    if (!said.empty()) Log::info("Audio: the sound system said: " + Log::shorten(said, 2048));
}
} // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::open(int poolSize) {
    // Has to exist before the device is opened, since that is when the drivers print.
    StderrCapture capture;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        logWhatWasSaid(capture);
        Log::warning("Audio: no sound device could be opened; playing silently");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        // The context goes before the device it belongs to. It can exist here if only making it
        // current failed.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        logWhatWasSaid(capture);
        Log::warning("Audio: the sound device refused a context; playing silently");
        return nullptr;
    }
    logWhatWasSaid(capture);
    std::unique_ptr<OpenAlAudioDevice> d(new OpenAlAudioDevice(device, context));
    auto makeSource = [] {
        ALuint s = 0;
        alGenSources(1, &s);
        // Placed at the listener itself with no fading by distance, so every sound is heard flat.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0, 0, 0);
        alSourcef(s, AL_ROLLOFF_FACTOR, 0);
        return s;
    };
    d->mMusic = makeSource();
    for (int i = 0; i < poolSize; ++i)
        d->mPool.push_back(makeSource());
    // OpenAL keeps an error until it is read; one left from making the sources would look like a
    // refused sound in bufferFor.
    alGetError();
    return d;
}

bool OpenAlAudioDevice::install() {
    // Done before the device is tried, so clips can be read even when there is no sound.
    installSndfile();
    auto device = open();
    if (!device) return false;
    AudioDevice::setCurrent(std::move(device));
    return true;
}

OpenAlAudioDevice::OpenAlAudioDevice(void* device, void* context) : mDevice(device), mContext(context) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    auto* context = static_cast<ALCcontext*>(mContext);
    // The OpenAL calls below act on the current context, so it has to be this one.
    alcMakeContextCurrent(context);
    mVoices.clear(); // streams give their buffers back while the context is current
    for (ALuint s : mPool) {
        alSourceStop(s);
        // A buffer cannot be deleted while a source still holds it, so each source lets go first.
        alSourcei(s, AL_BUFFER, 0);
    }
    alSourceStop(mMusic);
    alSourcei(mMusic, AL_BUFFER, 0);
    alDeleteSources(ALsizei(mPool.size()), mPool.data());
    alDeleteSources(1, &mMusic);
    mVoices.clear();
    // Clips can outlive the device. Those still alive lose their buffer here and their handle is
    // marked; handles already gone no longer lock and have freed their own.
    for (auto& w : mBuffers)
        if (auto h = w.lock()) {
            alDeleteBuffers(1, &h->buffer);
            h->deleted = true;
        }
    // A context should not be current when it is destroyed, and the device can close only after
    // its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(static_cast<ALCdevice*>(mDevice));
}

unsigned OpenAlAudioDevice::bufferFor(const AudioClip& clip) {
    auto h = std::static_pointer_cast<BufferHandle>(clip.deviceData);
    // The buffer is kept on the clip, so playing it again uploads nothing. A handle from another
    // device, or one whose device has closed, is not reused; the mark settles it even if a new
    // device gets the old address.
    if (h && h->device == this && !h->deleted) return h->buffer;
    h = std::make_shared<BufferHandle>();
    h->device = this;
    alGenBuffers(1, &h->buffer);
    ALenum format = clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes over all channels: one second of stereo at 44100 Hz is 88200 samples,
    // or 176400 bytes.
    alBufferData(h->buffer, format, clip.samples.data(), ALsizei(clip.samples.size() * sizeof(int16_t)),
                 clip.sampleRate);
    if (ALenum err = alGetError(); err != AL_NO_ERROR) {
        Log::error("Audio: the device refused the sound '" + clip.path + "' (OpenAL error " +
                   std::to_string(err) + ")");
        // The handle was not stored on the clip, so it dies here and deletes the buffer; the next
        // play tries again.
        return 0;
    }
    clip.deviceData = h;
    // Drops the entries of clips that are gone, so the list does not grow with every clip ever
    // loaded.
    std::erase_if(mBuffers, [](auto& w) { return w.expired(); });
    mBuffers.push_back(h);
    return h->buffer;
}

// Frees the source and forgets the voice; `it` is invalid afterwards. The erase comes last because
// it may drop the last hold on the clip, whose buffer can be deleted only once the source has let
// go of it.
void OpenAlAudioDevice::release(std::map<Voice, VoiceState>::iterator it) {
    it->second.stream.reset();
    alSourceStop(it->second.source);
    alSourcei(it->second.source, AL_BUFFER, 0);
    mVoices.erase(it);
}

// Returns a source that no voice holds, ending another voice if it must. Music always gets the
// reserved source, so a new track replaces the one playing, and effects never take it.
unsigned OpenAlAudioDevice::takeSource(bool music) {
    auto holder = [&](ALuint s) {
        return std::find_if(mVoices.begin(), mVoices.end(), [s](auto& v) { return v.second.source == s; });
    };
    if (music) {
        if (auto it = holder(mMusic); it != mVoices.end()) release(it);
        return mMusic;
    }
    for (ALuint s : mPool)
        if (holder(s) == mVoices.end()) return s;
    // All busy: the oldest one-shot makes room, or else the oldest loop.
    auto oldest = mVoices.end();
    // The first pass looks only at one-shots, the second at loops too. With a loop of order 3 and
    // one-shots of orders 5 and 9, the one-shot of order 5 is ended.
    for (bool allowLoops : {false, true}) {
        for (auto it = mVoices.begin(); it != mVoices.end(); ++it)
            if (!it->second.music && (allowLoops || !it->second.loop) &&
                (oldest == mVoices.end() || it->second.order < oldest->second.order))
                oldest = it;
        if (oldest != mVoices.end()) break;
    }
    // Reached when the pool has no source to give up.
    if (oldest == mVoices.end()) return 0;
    ALuint s = oldest->second.source;
    release(oldest);
    return s;
}

AudioDevice::Voice OpenAlAudioDevice::play(std::shared_ptr<const AudioClip> clip, const Params& params) {
    if (!clip || (clip->samples.empty() && !clip->streamed())) return 0;
    // Made before a source is taken, so a clip the device refuses does not cost another voice its
    // place.
    ALuint buffer = clip->streamed() ? 0 : bufferFor(*clip);
    if (!buffer && !clip->streamed()) return 0;
    ALuint s = takeSource(params.music);
    if (!s) return 0;
    // For a streamed clip this is 0, which empties the source; OpenAL does not queue buffers on a
    // source that holds a static one.
    alSourcei(s, AL_BUFFER, ALint(buffer));
    alSourcef(s, AL_GAIN, params.volume);
    alSourcef(s, AL_PITCH, params.pitch);
    std::shared_ptr<OpenAlStream> stream;
    if (clip->streamed()) {
        // A queue of buffers loops by reading the file again, not by the source's looping.
        alSourcei(s, AL_LOOPING, AL_FALSE);
        stream = OpenAlStream::open(*clip, s, params.loop);
        // No voice has been recorded yet, so the source still counts as free.
        if (!stream || stream->ended()) return 0;
    } else {
        alSourcei(s, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    }
    alSourcePlay(s);
    // A sound started while everything is held waits with the rest.
    if (mAllPaused) {
        alSourcePause(s);
        // Resuming starts only the sources listed here, so this one has to be added.
        mHeld.push_back(s);
    }
    Voice v = nextVoice();
    // The voice holds the clip, and with it the buffer, for as long as it plays. The rising order
    // number tells takeSource which voice is oldest.
    mVoices[v] = VoiceState{s, std::move(clip), params.music, params.loop, ++mOrder, std::move(stream)};
    return v;
}

const OpenAlAudioDevice::VoiceState* OpenAlAudioDevice::find(Voice voice) const {
    auto it = mVoices.find(voice);
    return it == mVoices.end() ? nullptr : &it->second;
}

void OpenAlAudioDevice::stop(Voice voice) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) release(it);
}

void OpenAlAudioDevice::setPaused(Voice voice, bool paused) {
    if (auto* v = find(voice)) paused ? alSourcePause(v->source) : alSourcePlay(v->source);
}
void OpenAlAudioDevice::setVolume(Voice voice, float volume) {
    if (auto* v = find(voice)) alSourcef(v->source, AL_GAIN, volume);
}
void OpenAlAudioDevice::setPitch(Voice voice, float pitch) {
    if (auto* v = find(voice)) alSourcef(v->source, AL_PITCH, pitch);
}
void OpenAlAudioDevice::setLoop(Voice voice, bool loop) {
    // Looks in the map itself because `find` gives a read-only voice, and the loop flag must be
    // kept up to date for takeSource.
    if (auto it = mVoices.find(voice); it != mVoices.end()) {
        it->second.loop = loop;
        if (it->second.stream)
            it->second.stream->setLoop(loop);
        else
            alSourcei(it->second.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

bool OpenAlAudioDevice::isPlaying(Voice voice) const {
    const VoiceState* v = find(voice);
    if (!v) return false;
    // A streaming source also reports that it has stopped when its queue runs dry, so the stream
    // is asked whether the sound is over.
    if (v->stream) return !v->stream->ended();
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // A paused sound still counts as playing; it keeps its source until it is stopped, replaced or
    // ends.
    return state == AL_PLAYING || state == AL_PAUSED;
}

float OpenAlAudioDevice::position(Voice voice) const {
    const VoiceState* v = find(voice);
    if (!v) return 0;
    // OpenAL's offset covers only the buffers now in the queue, so a stream reports its own place
    // in the clip.
    if (v->stream) return v->stream->position();
    ALfloat seconds = 0;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudioDevice::update(float) {
    // Sources whose sound has ended go back to the pool.
    for (auto it = mVoices.begin(); it != mVoices.end();) {
        ALint state = AL_STOPPED;
        if (it->second.stream)
            state = it->second.stream->pump() ? AL_PLAYING : AL_STOPPED;
        else
            alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            // Steps on before releasing, because the release erases the entry `done` points to;
            // other map iterators stay valid.
            auto done = it++;
            release(done);
        } else {
            ++it;
        }
    }
}

} // namespace platform::sdl

namespace platform::sdl {

void OpenAlAudioDevice::setAllPaused(bool paused) {
    // A second pause would find nothing playing and empty mHeld, and then nothing would go on at
    // the resume.
    if (paused == mAllPaused) return;
    mAllPaused = paused;
    if (paused) {
        mHeld.clear();
        std::vector<unsigned> all = mPool;
        if (mMusic) all.push_back(mMusic);
        for (unsigned source : all) {
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            // Sounds that were paused one by one are left out, so they stay paused when the rest
            // goes on.
            if (state == AL_PLAYING) mHeld.push_back(source);
        }
        // One call for the whole list pauses the sources together, and the resume below starts
        // them together too.
        if (!mHeld.empty()) alSourcePausev(ALsizei(mHeld.size()), mHeld.data());
    } else {
        if (!mHeld.empty()) alSourcePlayv(ALsizei(mHeld.size()), mHeld.data());
        mHeld.clear();
    }
}

} // namespace platform::sdl
