/*
 * Turns a raw mono take into a clip ready to play, or a reason to refuse it. The take is measured
 * in 10 ms windows to find where the voice begins and ends, cut to that span with some padding,
 * then scaled by a single gain. The functions keep no state and leave their input unchanged.
 */
#include "platform/audio/TakeProcessing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ebur128.h>

namespace take_processing {

namespace {
size_t windowOf(int rate) {
    // 22050 Hz gives 220 samples. At least 1, or the loop in voiceSpan would never advance.
    return std::max<size_t>(1, size_t(rate) / 100);
}

double windowDb(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    const double rms = std::sqrt(sum / double(std::max<size_t>(1, to - from)));
    // A constant level of 1 gives 0 dB and 0.1 gives -20. Pure zeros have no logarithm, so -200
    // stands for them.
    return rms > 0 ? 20 * std::log10(rms) : -200;
}

std::string seconds(double s) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", s);
    return text;
}
} // namespace

std::pair<size_t, size_t> voiceSpan(const std::vector<float>& samples, int rate, double silenceDb) {
    const size_t window = windowOf(rate);
    // Starts inside out, so a take with no loud window still has first >= last at the end.
    size_t first = samples.size(), last = 0;
    for (size_t at = 0; at < samples.size(); at += window) {
        const size_t end = std::min(samples.size(), at + window);
        // Only windows before the first and after the last loud one fall outside the span; pauses
        // between words stay in.
        if (windowDb(samples, at, end) <= silenceDb) continue;
        first = std::min(first, at);
        last = end;
    }
    if (first >= last) return {0, 0};
    return {first, last};
}

std::vector<float> trimSilence(const std::vector<float>& samples, int rate, double silenceDb,
                               float padSeconds) {
    const auto [first, last] = voiceSpan(samples, rate, silenceDb);
    if (first == last) return {};
    // 0.08 s at 22050 Hz is about 1764 samples on each side.
    const size_t pad = size_t(std::max(0.f, padSeconds) * float(rate));
    // Compared first, because the unsigned subtraction would wrap when the voice starts near the
    // beginning.
    const size_t from = first > pad ? first - pad : 0;
    const size_t to = std::min(samples.size(), last + pad);
    return {samples.begin() + long(from), samples.begin() + long(to)};
}

double loudness(const std::vector<float>& samples, int rate) {
    if (samples.empty() || rate <= 0) return -HUGE_VAL;
    // The meter needs a whole 400 ms block: a shorter voice (a letter's sound) is measured said over
    // and over, as loud as it is.
    std::vector<float> measured = samples;
    // Repeats up to at least half a second: 4410 samples at 22050 Hz grow to 8820, then 13230,
    // which passes 11025.
    while (measured.size() < size_t(rate) / 2)
        measured.insert(measured.end(), samples.begin(), samples.end());
    ebur128_state* state = ebur128_init(1, unsigned(rate), EBUR128_MODE_I);
    if (!state) return -HUGE_VAL;
    double lufs = -HUGE_VAL;
    if (ebur128_add_frames_float(state, measured.data(), measured.size()) == EBUR128_SUCCESS)
        if (ebur128_loudness_global(state, &lufs) != EBUR128_SUCCESS) lufs = -HUGE_VAL;
    ebur128_destroy(&state);
    return lufs;
}

std::vector<float> matchLoudness(const std::vector<float>& samples, int rate, double targetLufs,
                                 float peakCeiling) {
    const double measured = loudness(samples, rate);
    // Silence or a failed measurement is returned as it is, since the gain worked out from it
    // would be huge or meaningless.
    if (!std::isfinite(measured) || measured <= -70) return samples;
    // From -26 to -20 LUFS is 6 dB, a gain of about 2.
    double gain = std::pow(10.0, (targetLufs - measured) / 20);
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    // The ceiling wins over the target: with a peak of 0.6 the gain stops at 0.891 / 0.6, about
    // 1.49.
    if (peak > 0) gain = std::min(gain, double(peakCeiling) / peak);
    std::vector<float> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = float(samples[i] * gain);
    return out;
}

Result process(const std::vector<float>& samples, int rate) {
    Result r;
    if (rate <= 0 || samples.empty()) {
        r.why = "nothing was recorded";
        return r;
    }
    const auto [first, last] = voiceSpan(samples, rate);
    if (first == last) {
        r.why = "nothing was heard: speak closer to the microphone";
        return r;
    }
    const double voice = double(last - first) / rate;
    // Measured without the padding, so 0.15 s of voice is refused even though padding could make
    // it longer than the limit.
    if (voice < kMinSeconds) {
        r.why = "the take is too short (" + seconds(voice) + " s): say the whole clip";
        return r;
    }
    r.samples = matchLoudness(trimSilence(samples, rate), rate);
    r.ok = true;
    return r;
}

} // namespace take_processing
