/*
 * Gives the current engine its audio device, creating a headless one on first use, and numbers
 * voices for device implementations.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/EngineContext.h"
#include "platform/backends/headless/HeadlessAudioDevice.h"

namespace platform {

AudioDevice& AudioDevice::current() {
    auto& d = EngineContext::current().audio;
    if (!d) d = std::make_unique<HeadlessAudioDevice>();
    return *d;
}

void AudioDevice::setCurrent(std::unique_ptr<AudioDevice> device) {
    EngineContext::current().audio = std::move(device);
}

AudioDevice::Voice AudioDevice::nextVoice() {
    // Starts at 1 because AudioSource reads 0 as no voice.
    static Voice next = 1;
    return next++;
}

} // namespace platform
