#include "app/GameOptions.h"
#include "autoplay/AutoplayOptions.h"
#include "autoplay/AutoplayRunner.h"
#include "content/XMLTool.h"
#include "platform/Engine.h"
#include "platform/EngineSystems.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SndfileDecoder.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/OpenAlAudioDevice.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "scene/GameScene.h"
#include "shell/LevelSequence.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr float kStep = 1.0f / 60.0f;

void usage() {
    std::fprintf(stderr, "usage: alifba [--level N] [--window WxH] [--net-path URL] [--trace-input]\n"
                         "       alifba --screenshot FILE.png --frames N [--level N]\n"
                         "       alifba --headless [--frames N] [--level N]\n"
                         "       alifba --headless --autoplay N [--mistakes P] [--seed S]\n");
}

// Builds the game on an engine and starts its level sequence.
void startGame(platform::Engine& engine, const GameOptions& o) {
    platform::installSystems(engine);
    engine.events().traceClicks = o.traceInput;
    GamePanelScene::Parts parts = GameScene::build(engine.scene());
    engine.scene().createObject("LevelSequence")->AddComponent<LevelSequence>(parts.game, o.level);
}

int runHeadless(const GameOptions& o) {
    platform::Engine engine(std::make_unique<platform::HeadlessBackend>());
    startGame(engine, o);
    long frames = o.frames > 0 ? o.frames : 60;
    for (long f = 0; f < frames; ++f)
        engine.step(kStep);
    platform::Log::info("Alifba ran " + std::to_string(frames) + " frames headless");
    return 0;
}

int runWithSdl(const GameOptions& o) {
    // A screenshot needs no display: the frames are drawn offscreen at a steady 60 a second.
    const bool offscreen = !o.screenshot.empty();
    platform::SdlBackend::Options so;
    so.mode = offscreen ? platform::SdlBackend::Mode::Offscreen : platform::SdlBackend::Mode::Window;
    so.width = o.width;
    so.height = o.height;
    auto backend = std::make_unique<platform::SdlBackend>(so);
    platform::SdlBackend* sdl = backend.get();
    if (!sdl->ok()) return 1;
    platform::Engine engine(std::move(backend));
    if (!offscreen) platform::sdl::OpenAlAudioDevice::install(); // silent when there is no sound card
    startGame(engine, o);

    if (offscreen) {
        long frames = o.frames > 0 ? o.frames : 1;
        for (long f = 0; f < frames; ++f)
            engine.step(kStep);
        return sdl->savePng(o.screenshot) ? 0 : 1;
    }
    long frame = 0;
    engine.run([&] { return o.frames < 0 || frame++ < o.frames; });
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    platform::AudioClip::setDecoder(platform::decodeWithSndfile);
    XMLTool::configureNetPath(argc, argv);

    std::string error;
    if (auto autoplay = parseAutoplayOptions(argc, argv, &error)) return runAutoplay(*autoplay, std::cout);
    GameOptions o;
    if (!error.empty() || !parseGameOptions(argc, argv, o, &error)) {
        if (!error.empty()) std::fprintf(stderr, "alifba: %s\n", error.c_str());
        usage();
        return 2;
    }
    return o.headless ? runHeadless(o) : runWithSdl(o);
}
