/*
 * Builds the samples in memory and writes them in one call; the result is false when the file
 * cannot be opened or fewer samples were written than asked.
 */
#include "support/WavFixture.h"

#include <cmath>
#include <sndfile.h>
#include <vector>

bool writeToneWav(const std::string& file, float seconds, float frequency, int sampleRate,
                  float silenceAfter) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    const size_t tone = size_t(seconds * float(sampleRate));
    // Starts as all zeros and the loop fills just the tone part, so the rest is the silence.
    std::vector<short> pcm(tone + size_t(silenceAfter * float(sampleRate)), 0);
    for (size_t i = 0; i < tone; ++i)
        pcm[i] = short(12000 * std::sin(2 * 3.14159265 * frequency * double(i) / sampleRate));
    bool ok = sf_write_short(f, pcm.data(), sf_count_t(pcm.size())) == sf_count_t(pcm.size());
    sf_close(f);
    return ok;
}
