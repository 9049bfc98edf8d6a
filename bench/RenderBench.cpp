// The cost of a busy play frame: a full background, 40 letter stones with their letters, a thought bubble
// with a word and 200 particles, at 1280x800 in the software renderer; and of one frame of scene updates.
// With 8 in the mask the level background's ambient life comes on too: its clouds bob and the finger
// trail follows a pointer that moves every frame.
#include "ambient/CloudAppearingEnter.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EngineSystems.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRenderer.h"
#include "scene/BackgroundTemplates.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace platform;

namespace {

// Which parts a run draws, to see what each costs: 1 background, 2 stones, 4 particles, 8 the ambient
// clouds and finger trail; the bubble always.
int gMask = 15;

// The clouds and the trail of a level background, the clouds already home; the bench's own background
// stands for its picture.
void buildAmbient(Scene& scene) {
    BackgroundTemplates::registerAll();
    GameObject* level = scene.Instantiate("Gameplay/Background/Meadow");
    level->name = "Ambient";
    level->GetComponent<SpriteRenderer>()->setEnabled(false);
}

void settleClouds(Scene& scene) {
    if (GameObject* clouds = scene.Find("Ambient/Clouds"))
        for (auto& cloud : clouds->children())
            if (auto* enter = cloud->GetComponent<CloudAppearingEnter>()) enter->arriveNow();
}

// A finger going round in a circle, a step each frame.
void movePointer(int frame) {
    const float a = static_cast<float>(frame) * 0.05f;
    const Vec2 canvas{300 * std::cos(a), 200 * std::sin(a)};
    Input::apply({InputEvent::Type::PointerMove, Canvas::canvasToScreen(canvas), 0});
}
void buildBusyScene(Scene& scene) {
    GameObject* eye = scene.createObject("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<Camera>();
    auto* bg = scene.createObject("Background")->AddComponent<SpriteRenderer>();
    if (gMask & 1) bg->sprite = "Sprites/Backgrounds/bg_meadow";
    bg->size = {16, 10};

    GameObject* canvas = scene.createObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* stones = canvas->createChild("LettersPanel");
    stones->transform.size = {1200, 560};
    stones->transform.localPosition = {0, -80};
    auto* grid = stones->AddComponent<GridLayoutGroup>();
    grid->cellSize = {110, 110};
    grid->spacing = {10, 10};
    const char* letters[] = {"\u0627", "\u0628", "\u062A", "\u062B", "\u062C", "\u062D", "\u062E", "\u062F"};
    for (int i = 0; i < ((gMask & 2) ? 40 : 0); ++i) {
        GameObject* stone = stones->createChild("stone");
        stone->AddComponent<Image>()->sprite = "Sprites/Stones/LetterPrefab_1/base";
        GameObject* text = stone->createChild("Text");
        text->transform.size = {110, 110};
        auto* l = text->AddComponent<Label>();
        l->text = letters[i % 8];
        l->fontSize = 64;
        l->color = Color::rgb255(90, 70, 122);
    }
    GameObject* bubble = canvas->createChild("Bubble");
    bubble->transform.localPosition = {-380, 260};
    bubble->transform.size = {420, 260};
    bubble->AddComponent<Image>()->sprite = "Sprites/UI/thought_bubble_left";
    GameObject* word = bubble->createChild("Text");
    word->transform.size = {400, 220};
    auto* l = word->AddComponent<Label>();
    l->text = "<size=90>\uFED7\uFEC4\uFE94</size>";
    l->color = Color::rgb255(90, 70, 122);
    if (gMask & 4) {
        // 100 a second that live two seconds: 200 sparks on screen once it runs.
        auto* sparks = canvas->createChild("Sparks")->AddComponent<ParticleSystem>();
        sparks->emissionRate = 100;
        sparks->startLifetime = {2, 2};
        sparks->startSpeed = {20, 120};
        sparks->startSize = {24, 24};
        sparks->startRotation = {0, 360};
        sparks->emitRadius = 500;
        sparks->sprite = "Sprites/Particles/particle_sparkle";
        sparks->startColor = {Color::rgb255(255, 211, 110, 200), Color::rgb255(244, 147, 110, 200)};
        sparks->advance(3);
    }
    if (gMask & 8) buildAmbient(scene);
}

void DrawBusyFrame(benchmark::State& state) {
    Log::setEcho(false);
    gMask = int(state.range(0));
    auto backend = std::make_unique<SdlBackend>(SdlBackend::Options{SdlBackend::Mode::Offscreen, 1280, 800});
    SdlBackend* sdl = backend.get();
    Engine engine(std::move(backend));
    buildBusyScene(engine.scene());
    engine.step(1.0f / 60); // first frame fills the caches
    settleClouds(engine.scene());
    int frame = 0;
    for (auto _ : state) {
        if (gMask & 8) movePointer(++frame);
        engine.scene().runUpdate();
        ParticleSystem::updateAll(1.0f / 60); // particles move and spin, so every frame differs
        sdl->render(engine.scene());
    }
    // ALIFBA_BENCH_PICTURE=file.png keeps the last frame of the whole scene (the ambient too, with 8), to see
    // that speed cost nothing.
    if (const char* file = std::getenv("ALIFBA_BENCH_PICTURE"); file && (gMask & 15) == 15)
        sdl->savePng(file);
    state.SetLabel("ms per drawn frame, updates included");
}
BENCHMARK(DrawBusyFrame)
    ->Unit(benchmark::kMillisecond)
    ->Arg(15)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(23);

void UpdateBusyFrame(benchmark::State& state) {
    Log::setEcho(false);
    gMask = 15;
    Engine engine(std::make_unique<HeadlessBackend>());
    installSystems(engine);
    buildBusyScene(engine.scene());
    engine.step(1.0f / 60);
    for (auto _ : state)
        engine.step(1.0f / 60);
    state.SetLabel("one whole frame of the engine, nothing drawn");
}
BENCHMARK(UpdateBusyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
