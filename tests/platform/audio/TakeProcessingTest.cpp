#include "platform/audio/TakeProcessing.h"

#include "support/Loudness.h"
#include "support/Signals.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace take_processing;

namespace {
constexpr int kRate = 22050;

// The meter of the tests' own (written apart from the game's library) on the 16-bit samples the game
// stores.
double measured(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767.f));
    return integratedLoudness(pcm, 1, kRate);
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}
} // namespace

// A table of takes as a grown-up makes them: what is kept, and why the others are refused.
TEST(TakeProcessing, KeepsAVoiceAndRefusesSilenceAndTakesTooShort) {
    struct Case {
        const char* what;
        std::vector<float> take;
        bool ok;
        const char* why; // a piece of the reason
    };
    const std::vector<Case> cases = {
        {"a word between pauses",
         signals::join(signals::join(signals::silence(0.8f), signals::voice(0.9f)), signals::silence(1.2f)),
         true, ""},
        {"a quiet letter's sound", signals::join(signals::silence(0.3f), signals::voice(0.4f, -30)), true,
         ""},
        {"nothing but the room", signals::silence(2), false, "nothing was heard"},
        {"nothing at all", {}, false, "nothing was recorded"},
        {"a click", signals::join(signals::silence(1), signals::voice(0.05f)), false, "too short"},
    };
    for (const auto& c : cases) {
        const Result r = process(c.take, kRate);
        EXPECT_EQ(r.ok, c.ok) << c.what << ": " << r.why;
        if (!c.ok) {
            EXPECT_NE(r.why.find(c.why), std::string::npos) << c.what << ": " << r.why;
            EXPECT_TRUE(r.samples.empty()) << c.what;
            continue;
        }
        // Levelled to the shipped voices, as an independent meter hears it.
        EXPECT_NEAR(measured(r.samples), kTargetLufs, 1.0) << c.what;
        EXPECT_LE(peakOf(r.samples), kPeakCeiling + 1e-4f) << c.what;
    }
}

// The silence is cut down to a little room round the voice, and the voice itself is all kept.
TEST(TakeProcessing, TrimsTheSilenceRoundTheVoiceButNotTheVoice) {
    const auto voice = signals::voice(0.6f);
    const auto take = signals::join(signals::join(signals::silence(1.5f), voice), signals::silence(2));
    const auto [first, last] = voiceSpan(take, kRate);
    const size_t start = size_t(1.5f * kRate);
    // The voice swells in from zero, so its first and last few milliseconds are below the threshold.
    EXPECT_NEAR(double(first), double(start), 0.05 * kRate);
    EXPECT_NEAR(double(last), double(start + voice.size()), 0.05 * kRate);
    const auto trimmed = trimSilence(take, kRate);
    EXPECT_NEAR(double(trimmed.size()) / kRate, 0.6 + 2 * kPadSeconds, 0.1);

    // A voice that begins at once keeps no room that is not there.
    const auto atOnce = trimSilence(signals::join(signals::voice(0.5f), signals::silence(1)), kRate);
    EXPECT_NEAR(double(atOnce.size()) / kRate, 0.5 + kPadSeconds, 0.05);
    EXPECT_TRUE(trimSilence(signals::silence(1), kRate).empty());
}

// A loud voice is brought down to the target; one whose peaks are far above its loudness (a shout
// into the microphone) is brought only as far as its peaks let it.
TEST(TakeProcessing, MatchesLoudnessUnderThePeakCeiling) {
    const auto loud = signals::voice(1, -1);
    EXPECT_GT(loudness(loud, kRate), kTargetLufs + 5);
    EXPECT_NEAR(loudness(matchLoudness(loud, kRate), kRate), kTargetLufs, 0.2);

    // A click of the microphone's switch in a quiet voice.
    auto spiky = signals::voice(2, -40);
    spiky[size_t(kRate)] = 0.5f;
    const auto levelled = matchLoudness(spiky, kRate);
    EXPECT_NEAR(peakOf(levelled), kPeakCeiling, 0.01f);
    EXPECT_LT(loudness(levelled, kRate), kTargetLufs);
    // Silence is left as it is: there is nothing to level.
    const auto quiet = signals::silence(1);
    EXPECT_EQ(matchLoudness(quiet, kRate), quiet);
}
