#include "support/Loudness.h"

#include <algorithm>
#include <cmath>

namespace {

// One second-order filter section, direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The K-weighting for a sample rate: a high shelf (+4 dB over about 1.7 kHz, the head) then a high
// pass (about 38 Hz), each the bilinear transform of its analogue prototype.
std::vector<Biquad> kWeighting(int rate) {
    double k = std::tan(M_PI * 1681.974450955533 / rate);
    const double q1 = 0.7071752369554196, vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q1 + k * k;
    Biquad shelf{(vh + vb * k / q1 + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q1 + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q1 + k * k) / a0};
    k = std::tan(M_PI * 38.13547087602444 / rate);
    const double q2 = 0.5003270373238773;
    a0 = 1 + k / q2 + k * k;
    Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
    return {shelf, highPass};
}

double lufs(double meanSquare) {
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20));
}

} // namespace

double integratedLoudness(const std::vector<int16_t>& samples, int channels, int sampleRate) {
    const size_t frames = samples.size() / size_t(channels), step = size_t(sampleRate) / 10;
    // Sum of the weighted squares (all channels weigh 1) over each 100 ms step.
    std::vector<double> steps(frames / step, 0.0);
    for (int c = 0; c < channels; ++c) {
        auto filters = kWeighting(sampleRate);
        for (size_t i = 0; i < steps.size() * step; ++i) {
            double x = samples[i * size_t(channels) + size_t(c)] / 32768.0;
            for (auto& f : filters)
                x = f(x);
            steps[i / step] += x * x;
        }
    }
    std::vector<double> blocks; // mean square of each 400 ms block, overlapping by 300 ms
    for (size_t i = 0; i + 4 <= steps.size(); ++i)
        blocks.push_back((steps[i] + steps[i + 1] + steps[i + 2] + steps[i + 3]) / double(4 * step));
    auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t n = 0;
        for (double b : blocks)
            if (lufs(b) > gate) sum += b, ++n;
        return n ? sum / double(n) : 0.0;
    };
    const double ungated = gatedMean(-70);
    if (ungated <= 0) return -70;
    return lufs(gatedMean(lufs(ungated) - 10));
}

double rmsDb(const std::vector<int16_t>& samples, int channels, size_t from, size_t to) {
    double sum = 0;
    const size_t a = from * size_t(channels), b = std::min(samples.size(), to * size_t(channels));
    for (size_t i = a; i < b; ++i)
        sum += double(samples[i]) * samples[i];
    return 10 * std::log10(std::max(sum / double(std::max<size_t>(b - a, 1)), 1e-9) / (32768.0 * 32768.0));
}
