#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A microphone to record from: mono samples from -1 to 1 at the device's rate, taken a little at a time
// while it records. Without one (no device, or none could be opened) `available` says so and `start`
// refuses; the game then only lets the shipped clips be heard.
class AudioCapture {
public:
    virtual ~AudioCapture() = default;

    // Whether there is a microphone at all.
    virtual bool available() = 0;
    // Starts a new take, dropping whatever was heard before; false (and `error` says why) when the
    // microphone cannot be opened.
    virtual bool start(std::string& error) = 0;
    virtual void stop() = 0;
    virtual bool recording() const = 0;
    // The samples heard since the last call.
    virtual std::vector<float> read() = 0;
    virtual int sampleRate() const = 0;

    // The current engine's microphone; none until the game or a test installs one.
    static AudioCapture& current();
    static void setCurrent(std::unique_ptr<AudioCapture> capture);
};

// No microphone: what a machine without one, and every test that gives none, has.
class NoAudioCapture : public AudioCapture {
public:
    bool available() override { return false; }
    bool start(std::string& error) override {
        error = "there is no microphone";
        return false;
    }
    void stop() override {}
    bool recording() const override { return false; }
    std::vector<float> read() override { return {}; }
    int sampleRate() const override { return 22050; }
};

} // namespace platform
