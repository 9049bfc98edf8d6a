/*
 * Turns sound files into 16-bit samples through libsndfile and registers its functions as
 * AudioClip's decoder and prober. Both open the file through one check that admits only mono or
 * stereo, which the fixed buffer in readClipped relies on. The prober closes the file once the
 * layout is known, while the decoder goes on to read the frames.
 */
#include "platform/audio/SndfileDecoder.h"

#include <algorithm>
#include <cmath>
#include <sndfile.h>

namespace platform {

namespace {
SNDFILE* openChecked(const std::filesystem::path& file, SF_INFO& info, std::string& error) {
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (!f) {
        // There is no handle to ask after a failed open; a null one makes libsndfile report that
        // last failure.
        error = sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames < 0) {
        sf_close(f);
        error = "unsupported layout (" + std::to_string(info.channels) + " channels)";
        return nullptr;
    }
    return f;
}
} // namespace

bool probeWithSndfile(const std::filesystem::path& file, AudioClip& into, std::string& error) {
    SF_INFO info{};
    SNDFILE* f = openChecked(file, info, error);
    if (!f) return false;
    sf_close(f);
    into.channels = info.channels;
    into.sampleRate = info.samplerate;
    into.streamFrames = size_t(info.frames);
    return true;
}

// Works in chunks: 10000 frames are read as 4096, 4096 and 1808. An error after some frames
// returns those frames, so -1 means that nothing was read.
long readClipped(void* sndfile, int16_t* out, long frames, int channels) {
    auto* f = static_cast<SNDFILE*>(sndfile);
    constexpr long kChunk = 4096;
    float buffer[kChunk * 2];
    long done = 0;
    while (done < frames) {
        const long want = std::min(kChunk, frames - done);
        const sf_count_t got = sf_readf_float(f, buffer, want);
        if (got < 0) return done > 0 ? done : -1;
        // 0.5 becomes 16384; 1.2 is clamped to 1 and becomes 32767, since a larger value would not
        // fit int16_t.
        for (long i = 0; i < long(got) * channels; ++i)
            out[done * channels + i] = int16_t(std::lround(std::clamp(buffer[i], -1.f, 1.f) * 32767.f));
        done += long(got);
        if (got < want) break;
    }
    return done;
}

void installSndfile() {
    AudioClip::setDecoder(decodeWithSndfile);
    AudioClip::setProber(probeWithSndfile);
}

bool decodeWithSndfile(const std::filesystem::path& file, AudioClip& into, std::string& error) {
    SF_INFO info{};
    SNDFILE* f = openChecked(file, info, error);
    if (!f) return false;
    into.channels = info.channels;
    into.sampleRate = info.samplerate;
    into.samples.resize(size_t(info.frames) * size_t(info.channels));
    sf_count_t got = readClipped(f, into.samples.data(), long(info.frames), info.channels);
    sf_close(f);
    if (got < 0) {
        error = "decoding failed";
        return false;
    }
    // Drops the tail that was never filled: 1000 stereo frames announced but 900 read leave 1800
    // samples.
    into.samples.resize(size_t(got) * size_t(info.channels));
    return true;
}

} // namespace platform
