/*
 * Keeps one microphone per engine context and fills an empty slot with NoAudioCapture on request,
 * so current() always has an object.
 */
#include "platform/audio/AudioCapture.h"

#include "platform/EngineContext.h"

namespace platform {

AudioCapture& AudioCapture::current() {
    auto& c = EngineContext::current().capture;
    if (!c) c = std::make_unique<NoAudioCapture>();
    return *c;
}

void AudioCapture::setCurrent(std::unique_ptr<AudioCapture> capture) {
    EngineContext::current().capture = std::move(capture);
}

} // namespace platform
