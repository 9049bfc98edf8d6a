/*
 * Records mono float samples from the default microphone: start() opens and unpauses a capture
 * device, SDL queues what it hears, and each read() drains that queue until stop() closes the
 * device. A nonzero mDevice is the one sign that a take is running.
 */
#include "platform/backends/sdl/SdlAudioCapture.h"

#include "platform/Log.h"

#include <SDL.h>

namespace platform::sdl {

// Either outcome is remembered, so a failed start is logged once and not tried again.
bool SdlAudioCapture::init() {
    if (mInit) return true;
    if (mInitFailed) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        mInitFailed = true;
        Log::warning(std::string("Microphone: SDL audio does not start: ") + SDL_GetError());
        return false;
    }
    mInit = true;
    return true;
}

SdlAudioCapture::~SdlAudioCapture() {
    stop();
    if (mInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioCapture::available() {
    return init() && SDL_GetNumAudioDevices(1) > 0;
}

bool SdlAudioCapture::start(std::string& error) {
    stop();
    if (!available()) {
        error = "there is no microphone";
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    // The last 0 allows no changes: SDL converts to exactly the format asked for, so read() can
    // count in floats without looking at `have`.
    mDevice = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (mDevice == 0) {
        error = std::string("the microphone cannot be opened (") + SDL_GetError() + ")";
        Log::warning("Microphone: " + error);
        return false;
    }
    SDL_PauseAudioDevice(mDevice, 0);
    return true;
}

void SdlAudioCapture::stop() {
    if (mDevice == 0) return;
    SDL_CloseAudioDevice(mDevice);
    mDevice = 0;
}

std::vector<float> SdlAudioCapture::read() {
    if (mDevice == 0) return {};
    std::vector<float> out(SDL_GetQueuedAudioSize(mDevice) / sizeof(float));
    if (out.empty()) return out;
    // Samples that arrive after the size was taken wait for the next read.
    const Uint32 got = SDL_DequeueAudio(mDevice, out.data(), Uint32(out.size() * sizeof(float)));
    out.resize(got / sizeof(float));
    return out;
}

void SdlAudioCapture::install() {
    AudioCapture::setCurrent(std::make_unique<SdlAudioCapture>());
}

} // namespace platform::sdl
