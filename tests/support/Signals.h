#pragma once
#include <cmath>
#include <vector>

// Synthetic takes for the recording tests: a voice-like tone (a fundamental with two harmonics and a
// slow swell, as a vowel has) at a level in dBFS peak, and silence with a little hiss.
namespace signals {

inline std::vector<float> voice(float seconds, float peakDb = -12, int rate = 22050, float pitch = 180) {
    const size_t n = size_t(seconds * float(rate));
    std::vector<float> out(n);
    const float peak = std::pow(10.f, peakDb / 20);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / float(rate);
        const float swell = std::sin(3.14159265f * float(i) / float(n));
        const float wave = 0.6f * std::sin(6.2831853f * pitch * t) +
                           0.3f * std::sin(6.2831853f * 2 * pitch * t) +
                           0.1f * std::sin(6.2831853f * 3 * pitch * t);
        out[i] = peak * swell * wave;
    }
    return out;
}

// Below any voice: -70 dBFS of deterministic hiss.
inline std::vector<float> silence(float seconds, int rate = 22050) {
    std::vector<float> out(size_t(seconds * float(rate)));
    unsigned state = 12345;
    for (float& s : out) {
        state = state * 1103515245u + 12345u;
        s = 0.0003f * (float((state >> 16) & 0x7fff) / 16384.f - 1.f);
    }
    return out;
}

inline std::vector<float> join(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace signals
