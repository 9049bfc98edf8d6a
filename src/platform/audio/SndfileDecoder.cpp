#include "platform/audio/SndfileDecoder.h"

#include <sndfile.h>

namespace platform {

namespace {
SNDFILE* openChecked(const std::filesystem::path& file, SF_INFO& info, std::string& error) {
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (!f) {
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

void installSndfile() {
    AudioClip::setDecoder(decodeWithSndfile);
    AudioClip::setProber(probeWithSndfile);
}

bool decodeWithSndfile(const std::filesystem::path& file, AudioClip& into, std::string& error) {
    SF_INFO info{};
    SNDFILE* f = openChecked(file, info, error);
    if (!f) return false;
    // Vorbis decodes to floats; ask for clipping rather than wrap-around when they overshoot.
    sf_command(f, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    into.channels = info.channels;
    into.sampleRate = info.samplerate;
    into.samples.resize(size_t(info.frames) * size_t(info.channels));
    sf_count_t got = sf_readf_short(f, into.samples.data(), info.frames);
    sf_close(f);
    if (got < 0) {
        error = "decoding failed";
        return false;
    }
    into.samples.resize(size_t(got) * size_t(info.channels));
    return true;
}

} // namespace platform
