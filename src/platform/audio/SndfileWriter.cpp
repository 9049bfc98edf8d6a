/*
 * Encodes a clip's 16-bit samples as Ogg Vorbis in one write, and reports failure from opening,
 * writing or closing.
 */
#include "platform/audio/SndfileDecoder.h"

#include <sndfile.h>

namespace platform {

bool writeOggWithSndfile(const std::filesystem::path& file, const AudioClip& clip, std::string& error) {
    SF_INFO info{};
    info.channels = clip.channels;
    info.samplerate = clip.sampleRate;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!f) {
        error = sf_strerror(nullptr);
        return false;
    }
    // About the shipped voices' quality: a voice, not music.
    double quality = 0.4;
    // Set before the first samples are written, since the encoder is set up with it.
    sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    const sf_count_t frames = sf_count_t(clip.frames());
    const sf_count_t written = sf_writef_short(f, clip.samples.data(), frames);
    // The text is fetched while the handle still exists; sf_close frees it.
    if (written != frames) error = sf_strerror(f);
    sf_write_sync(f);
    const int closed = sf_close(f);
    if (written != frames) return false;
    if (closed != 0) {
        // The handle is gone, so the code that sf_close returned is turned into text instead.
        error = sf_error_number(closed);
        return false;
    }
    return true;
}

} // namespace platform
