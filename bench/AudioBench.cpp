// What sound costs the main thread per frame: a level's worth of one-shot effects and voices and a music
// cross-fade, played through the audio hub on the real sound library (OpenAL Soft on its silent output
// when no output was chosen, so the figure does not depend on a sound card). The quiet case is the same
// frame with only the music playing steadily; the difference is what the sounds add.
#include "platform/Engine.h"
#include "platform/EngineSystems.h"
#include "platform/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SndfileDecoder.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/OpenAlAudioDevice.h"
#include "services/AudioController.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <sndfile.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

void BM_AudioFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    setenv("ALSOFT_DRIVERS", "null", 0);
    Resources::setRoot(ALIFBA_ASSETS_DIR);
    installSndfile();
    Engine engine(std::make_unique<HeadlessBackend>());
    installSystems(engine);
    auto device = sdl::OpenAlAudioDevice::open();
    if (!device) {
        state.SkipWithError("no OpenAL device");
        return;
    }
    AudioDevice::setCurrent(std::move(device));
    auto* audio = engine.scene().createObject("Audio")->AddComponent<AudioController>();
    audio->MusicSource = engine.scene().createObject("Music")->AddComponent<AudioSource>();
    const AudioController::Clip tunes[2] = {AudioClip::loadStream("Sounds/Music/Level1"),
                                            AudioClip::loadStream("Sounds/Music/Level2")};
    audio->PlayMusic(tunes[0]);
    // A level: stones appearing and picked, merges, meals, the request and praise voices.
    const std::vector<std::string> clips = {"Sounds/Effects/StoneAppear",
                                            "Sounds/Effects/StoneSelected",
                                            "Sounds/Effects/MargeLetters",
                                            "Sounds/Effects/Eat",
                                            "Sounds/Effects/CorrectLetter",
                                            "Sounds/Voice/Letters/ب",
                                            "Sounds/Voice/Feedbacks/Positive/good job"};
    for (const auto& c : clips) // decoded once, as the game's cache keeps them
        audio->LoadAudioClipFrom(c);
    long frame = 0;
    int tune = 0;
    for (auto _ : state) {
        if (busy) {
            // 60 sounds in 600 frames (ten seconds) and a change of tune every five seconds.
            if (frame % 10 == 0) audio->PlaySound(clips[size_t(frame / 10) % clips.size()]);
            if (frame % 300 == 0) audio->ChangeMusic(tunes[++tune % 2], false, 0.7f);
        }
        engine.step(1.0f / 60);
        ++frame;
    }
    state.SetLabel(busy ? "60 sounds and a cross-fade per 600 frames" : "music only");
    AudioDevice::setCurrent(nullptr);
}
BENCHMARK(BM_AudioFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

namespace {

// The music is read from its file as it plays: one second of a tune decoded per iteration. Divided by
// 60 it is what streaming adds to each frame of a real-time game (the benchmark above runs faster than
// the sound card plays, so its refills are not in it).
void BM_MusicStreamSecond(benchmark::State& state) {
    Resources::setRoot(ALIFBA_ASSETS_DIR);
    const auto file = Resources::locate("Sounds/Music/Level1", {".ogg"});
    SF_INFO info{};
    SNDFILE* f = file ? sf_open(file->c_str(), SFM_READ, &info) : nullptr;
    if (!f) {
        state.SkipWithError("no music file");
        return;
    }
    std::vector<int16_t> pcm(size_t(info.samplerate) * size_t(info.channels));
    for (auto _ : state) {
        if (readClipped(f, pcm.data(), info.samplerate, info.channels) < info.samplerate)
            sf_seek(f, 0, SEEK_SET);
        benchmark::DoNotOptimize(pcm.data());
    }
    sf_close(f);
    state.SetLabel("one second of a stereo tune");
}
BENCHMARK(BM_MusicStreamSecond)->Unit(benchmark::kMicrosecond);

} // namespace
