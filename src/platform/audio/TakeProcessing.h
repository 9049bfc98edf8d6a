#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// What is done to a grown-up's recording before the game says it: the silence before and after the
// voice is cut away (a little is left round it, so no syllable is clipped), a take that is silence or
// too short is refused with a reason a grown-up understands, and the rest is levelled to the shipped
// voices' loudness (EBU R128 integrated) without its peaks passing the ceiling. Mono samples, -1 to 1.
namespace take_processing {

// The shipped clips' loudness (docs/voices.md).
inline constexpr double kTargetLufs = -20;
// Peaks stay under -1 dBFS.
inline constexpr float kPeakCeiling = 0.891f;
// A 10 ms window whose level is above this (dBFS RMS) holds voice.
inline constexpr double kSilenceDb = -45;
// Left before and after the voice.
inline constexpr float kPadSeconds = 0.08f;
// The shortest voice kept: a letter's sound is about a quarter of a second.
inline constexpr float kMinSeconds = 0.2f;
// The longest take: the page stops recording by itself then.
inline constexpr float kMaxSeconds = 10;

// The frames [first, last) from the first to the last window that holds voice; {0, 0} for none.
std::pair<size_t, size_t> voiceSpan(const std::vector<float>& samples, int rate,
                                    double silenceDb = kSilenceDb);
// The voice with `padSeconds` round it (as far as the take reaches).
std::vector<float> trimSilence(const std::vector<float>& samples, int rate, double silenceDb = kSilenceDb,
                               float padSeconds = kPadSeconds);
// Integrated loudness in LUFS; -70 or less for silence or a take too short to measure.
double loudness(const std::vector<float>& samples, int rate);
// The samples made `targetLufs` loud, or as near as the peak ceiling lets them.
std::vector<float> matchLoudness(const std::vector<float>& samples, int rate, double targetLufs = kTargetLufs,
                                 float peakCeiling = kPeakCeiling);

struct Result {
    bool ok = false;
    std::string why; // for the grown-up, when refused
    std::vector<float> samples;
};
// The whole treatment: trimmed, checked, levelled.
Result process(const std::vector<float>& samples, int rate);

} // namespace take_processing
