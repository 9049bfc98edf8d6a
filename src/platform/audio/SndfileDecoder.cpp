/*
 * Backs AudioClip with libsndfile: one path reads a whole file into 16-bit samples, the other only
 * its layout and length. Both go through the same opening step, which turns away cut-short Ogg
 * streams and unsupported layouts before a clip is touched. Samples are read as floats in chunks
 * and converted by readClipped. Failures come back as false with a reason in `error`.
 */
#include "platform/audio/SndfileDecoder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sndfile.h>
#include <string_view>

namespace platform {

namespace {
// An Ogg stream ends with a whole page that says it is the last. libsndfile refuses a stream cut short
// but keeps part of what it had read (the Vorbis setup); such a file is refused here before it is
// opened.
bool oggCutShort(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    // A file without the Ogg mark, or too short to hold one, is not judged here and goes on to
    // libsndfile.
    if (!in.read(magic, 4) || std::string_view(magic, 4) != "OggS") return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A page holds at most 27 + 255 + 255 * 255 bytes.
    const std::streamoff tail = std::min<std::streamoff>(size, 27 + 255 + 255 * 255);
    std::string end(static_cast<size_t>(tail), '\0');
    in.seekg(size - tail);
    if (!in.read(end.data(), tail)) return true;
    // Searches backwards for the last page mark. At 0 the search ends by hand, because `at - 1`
    // would wrap round and start again from the end.
    for (size_t at = end.rfind("OggS"); at != std::string::npos;
         at = at ? end.rfind("OggS", at - 1) : std::string::npos) {
        // Too few bytes for the fixed 27-byte page header, so an earlier mark is tried.
        if (end.size() - at < 27) continue;
        // Unsigned, or a length of 255 would be added as -1.
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(end[at + k]); };
        // Byte 26 counts the segments, and a table with one length byte for each follows the
        // header. Two segments of 255 and 10 give a body of 265 and a page of 27 + 2 + 265 = 294
        // bytes.
        const size_t segments = byte(26);
        if (end.size() - at < 27 + segments) continue;
        size_t body = 0;
        for (size_t k = 0; k < segments; ++k)
            body += byte(27 + k);
        // The last page found must run exactly to the end of the file and carry the end-of-stream flag.
        if (27 + segments + body != end.size() - at) return true;
        return (byte(5) & 0x04) == 0;
    }
    return true;
}

// On success the caller owns the handle and must close it; on null, `error` is filled and nothing
// is left open.
SNDFILE* openChecked(const std::filesystem::path& file, SF_INFO& info, std::string& error) {
    if (oggCutShort(file)) {
        error = "the Ogg stream is cut short";
        return nullptr;
    }
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (!f) {
        // There is no handle to ask after a failed open, so null asks for the library's last
        // general error.
        error = sf_strerror(nullptr);
        return nullptr;
    }
    // The limit of two channels also keeps readClipped inside its buffer.
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames < 0) {
        sf_close(f);
        error = "unsupported layout (" + std::to_string(info.channels) + " channels)";
        return nullptr;
    }
    return f;
}
} // namespace

bool probeWithSndfile(const std::filesystem::path& file, AudioClip& into, std::string& error) {
    // Zeroed because libsndfile wants the format field to be 0 when it opens a file for reading.
    SF_INFO info{};
    SNDFILE* f = openChecked(file, info, error);
    if (!f) return false;
    sf_close(f);
    into.channels = info.channels;
    into.sampleRate = info.samplerate;
    into.streamFrames = size_t(info.frames);
    return true;
}

long readClipped(void* sndfile, int16_t* out, long frames, int channels) {
    auto* f = static_cast<SNDFILE*>(sndfile);
    constexpr long kChunk = 4096;
    // Room for 4096 frames of at most two channels.
    float buffer[kChunk * 2];
    long done = 0;
    while (done < frames) {
        const long want = std::min(kChunk, frames - done);
        const sf_count_t got = sf_readf_float(f, buffer, want);
        // An error after some frames hands back those frames; -1 is returned only when nothing was
        // read.
        if (got < 0) return done > 0 ? done : -1;
        // 1.2 is clamped to 1 and becomes 32767, -1 becomes -32767, and 0.5 becomes 16384.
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
    AudioClip::setWriter(writeOggWithSndfile);
}

bool decodeWithSndfile(const std::filesystem::path& file, AudioClip& into, std::string& error) {
    SF_INFO info{};
    SNDFILE* f = openChecked(file, info, error);
    if (!f) return false;
    into.channels = info.channels;
    into.sampleRate = info.samplerate;
    // Sized from the length the file declares, then shrunk below to what was read: 1000 stereo
    // frames declared and 900 read leave 1800 samples.
    into.samples.resize(size_t(info.frames) * size_t(info.channels));
    sf_count_t got = readClipped(f, into.samples.data(), long(info.frames), info.channels);
    sf_close(f);
    if (got < 0) {
        error = "decoding failed";
        return false;
    }
    into.samples.resize(size_t(got) * size_t(info.channels));
    return true;
}

} // namespace platform
