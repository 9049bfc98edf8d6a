#pragma once
#include "platform/audio/AudioCapture.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// A microphone that hears what a test gives it: `feed` queues samples, which a take in progress reads
// as if they had just been spoken. It can be made absent, or refuse to open, like a real one.
class FakeAudioCapture : public AudioCapture {
public:
    explicit FakeAudioCapture(int rate = 22050) : mRate(rate) {}

    bool present = true;
    // Why `start` fails, when it should.
    std::string refuse;

    void feed(const std::vector<float>& samples) {
        mPending.insert(mPending.end(), samples.begin(), samples.end());
    }
    size_t starts() const { return mStarts; }

    bool available() override { return present; }
    bool start(std::string& error) override {
        if (!present || !refuse.empty()) {
            error = present ? refuse : "there is no microphone";
            return false;
        }
        ++mStarts;
        mRecording = true;
        return true;
    }
    void stop() override { mRecording = false; }
    bool recording() const override { return mRecording; }
    std::vector<float> read() override {
        if (!mRecording) return {};
        std::vector<float> out;
        out.swap(mPending);
        return out;
    }
    int sampleRate() const override { return mRate; }

private:
    int mRate;
    bool mRecording = false;
    size_t mStarts = 0;
    std::vector<float> mPending;
};

} // namespace platform
