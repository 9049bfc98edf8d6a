#include "platform/audio/AudioDevice.h"

#include "platform/audio/HeadlessAudioDevice.h"

namespace platform {

namespace {
std::unique_ptr<AudioDevice>& slot() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}
} // namespace

AudioDevice& AudioDevice::current() {
    auto& d = slot();
    if (!d) d = std::make_unique<HeadlessAudioDevice>();
    return *d;
}

void AudioDevice::setCurrent(std::unique_ptr<AudioDevice> device) {
    slot() = std::move(device);
}

AudioDevice::Voice AudioDevice::nextVoice() {
    static Voice next = 1;
    return next++;
}

} // namespace platform
