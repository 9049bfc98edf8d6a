// One frame of a busy play screen: 200 live particles, 50 running tweens and 10 state machines with
// event-firing clips, stepped through the whole engine on the headless backend.
#include "platform/Engine.h"
#include "platform/EngineSystems.h"
#include "platform/anim/Animator.h"
#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/backends/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

using namespace platform;

namespace {

// Sits on the same object as the Animator to hear clip events, and only counts them, so handling
// one adds almost nothing to the frame.
struct Listener : Component, IAnimationEventReceiver {
    int heard = 0;
    void OnAnimationEvent(const std::string&) override { ++heard; }
};

std::shared_ptr<AnimatorController> monsterController() {
    // With t running to 0.5 the angle reaches 6.3, about one full turn, so the width swings by 5%
    // and ends each loop near where it began.
    auto idle = AnimationClip::make("Idle", 0.5f, true, [](GameObject& o, float t) {
        o.transform.localScale = {1 + 0.05f * std::sin(t * 12.6f), 1, 1};
    });
    idle->addEvent(0.25f, "Blink");
    auto eat = AnimationClip::make("Eat", 0.3f, true);
    auto c = std::make_shared<AnimatorController>();
    c->addInt("EatState");
    c->addState("Idle", idle);
    c->addState("Eat", eat);
    // EatState alone drives both directions: 1 leads from Idle to Eat and any other value leads
    // back, so the two conditions never hold together.
    c->addTransition("Idle", "Eat").when("EatState", AnimatorController::Mode::Equals, 1);
    c->addTransition("Eat", "Idle").when("EatState", AnimatorController::Mode::NotEqual, 1);
    return c;
}

void BM_AnimationFrame(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessBackend>());
    installSystems(engine);
    Scene& scene = engine.scene();

    for (int i = 0; i < 4; ++i) {
        auto* fx = scene.createObject("sparkles")->AddComponent<ParticleSystem>();
        // With no steady emission the particles come from the Emit(50) below: four systems of 50
        // make the 200.
        fx->emissionRate = 0;
        fx->loop = true;
        fx->startLifetime = {1e6f, 1e6f}; // the count stays at 200 for the whole run
        fx->gravity = {0, -9.8f};
        fx->fadeOut = true;
        fx->maxParticles = 50;
        fx->Emit(50);
    }
    auto controller = monsterController();
    std::vector<Animator*> animators;
    for (int i = 0; i < 10; ++i) {
        GameObject* o = scene.createObject("monster");
        o->AddComponent<Listener>();
        auto* a = o->AddComponent<Animator>();
        // All ten animators share one controller; the Idle function is handed its object as an
        // argument and captures nothing.
        a->setController(controller);
        animators.push_back(a);
    }
    std::vector<GameObject*> stones;
    for (int i = 0; i < 50; ++i)
        stones.push_back(scene.createObject("stone"));
    auto restartTweens = [&] {
        for (size_t i = 0; i < stones.size(); ++i)
            Tween::move(*stones[i], {float(i), 100, 0}, 1e6f, {.ease = Ease::InOutBack});
    };
    restartTweens();

    int frame = 0;
    for (auto _ : state) {
        // Every half second of game time all monsters change state together: frame 30 sets 1
        // (Eat), frame 60 sets 0 (Idle).
        if (++frame % 30 == 0)
            for (Animator* a : animators)
                a->SetInteger("EatState", (frame / 30) % 2);
        engine.step(1.0f / 60.0f);
    }
    state.counters["tweens"] = double(Tween::count());
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMicrosecond);
