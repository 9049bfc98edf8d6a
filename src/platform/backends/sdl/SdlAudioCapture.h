#pragma once
#include "platform/audio/AudioCapture.h"

#include <cstdint>

namespace platform::sdl {

// The computer's microphone through SDL's audio capture: mono floats at 22.05 kHz, queued by SDL and
// taken each frame. The device is opened only while a take is recorded, so the microphone is in use
// for no longer than a grown-up records.
class SdlAudioCapture : public AudioCapture {
public:
    static constexpr int kRate = 22050;
    ~SdlAudioCapture() override;

    bool available() override;
    bool start(std::string& error) override;
    void stop() override;
    bool recording() const override { return mDevice != 0; }
    std::vector<float> read() override;
    int sampleRate() const override { return kRate; }

    // Makes it the current microphone.
    static void install();

private:
    bool init();
    bool mInit = false;
    bool mInitFailed = false;
    uint32_t mDevice = 0;
};

} // namespace platform::sdl
