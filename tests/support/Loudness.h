#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Integrated loudness in LUFS (EBU R128: K-weighted, 400 ms blocks every 100 ms, gated at -70 LUFS
// and 10 LU under the ungated level) of interleaved 16-bit samples, as ffmpeg's ebur128 meter, which
// the content tools level with, measures it. -70 or less for silence.
double integratedLoudness(const std::vector<int16_t>& samples, int channels, int sampleRate);

// RMS level in dBFS of the frames [from, to) of interleaved 16-bit samples.
double rmsDb(const std::vector<int16_t>& samples, int channels, size_t from, size_t to);
