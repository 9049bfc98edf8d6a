/*
 * Checks that the state behind the static calls of Time, Input, Log, Resources and others belongs
 * to the current engine. Creating an engine makes it current, and destroying it hands over to an
 * older living one or to none. The tests leave traces in one engine and look for them in the next,
 * use the calls without an engine, and run two engines side by side.
 */
#include "platform/EngineContext.h"

#include "platform/AnalyticsClient.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EngineSystems.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backends/headless/HeadlessAudioDevice.h"
#include "platform/backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

using namespace platform;

namespace {

// An asset that counts how often it is read from "disk".
struct Counted {
    // Belongs to the program, not to an engine, so it keeps counting across tests. They compare it
    // with a value taken just before the load.
    static inline int loads = 0;
    static std::shared_ptr<Counted> loadAsset(std::string_view) {
        ++loads;
        return std::make_shared<Counted>();
    }
};

// The caller owns the engine, and how long it keeps it decides which state is current.
std::unique_ptr<Engine> makeEngine() {
    auto engine = std::make_unique<Engine>(std::make_unique<HeadlessBackend>());
    installSystems(*engine);
    return engine;
}

// Leaves a trace of itself in every piece of engine state.
void dirty(Engine& engine) {
    Time::setTimeScale(0.5f);
    // Moves the clock and the frame count off zero, so that zeros in the next engine mean
    // something.
    engine.step(0.1f);
    Input::apply({InputEvent::Type::PointerDown, {10, 10}, 0});
    Input::setMultiTouchEnabled(true);
    Log::warning("left behind");
    GameObject* eye = engine.scene().createObject("eye");
    eye->AddComponent<Camera>();
    Tween::move(*eye, {1, 1, 0}, 10);
    Resources::load<Counted>("Test/Counted");
    // An SQLite name for a database in memory, so no file is left behind.
    KeyValueStore::setInstance(std::make_unique<KeyValueStore>(":memory:"));
    KeyValueStore::instance().SetInt("left", 1);
    AnalyticsClient::setInstance(std::make_unique<AnalyticsClient>(""));
    AnalyticsClient::instance().logEvent("left");
    AudioDevice::setCurrent(std::make_unique<HeadlessAudioDevice>());
    AudioDevice::current().play(AudioClip::fromSamples("beep", std::vector<int16_t>(4410), 1, 44100), {});
}

} // namespace

TEST(EngineContext, ANewEngineStartsCleanAndTheOldOnesStateGoesWithIt) {
    {
        auto first = makeEngine();
        dirty(*first);
        EXPECT_EQ(Engine::instance(), first.get());
    }
    EXPECT_EQ(Engine::instance(), nullptr);
    EXPECT_EQ(Scene::current(), nullptr);

    auto second = makeEngine();
    EXPECT_EQ(Scene::current(), &second->scene());
    EXPECT_EQ(Time::time(), 0);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Input::GetMouseButton());
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_TRUE(Camera::allCameras().empty());
    EXPECT_EQ(Tween::count(), 0u);
    // A load answered from a cache would leave the counter as it was, so one more means the asset
    // was read anew.
    const int loads = Counted::loads;
    Resources::load<Counted>("Test/Counted");
    EXPECT_EQ(Counted::loads, loads + 1) << "the cache is the engine's own";
    EXPECT_EQ(KeyValueStore::instance().path(), KeyValueStore::defaultPath());
    EXPECT_FALSE(KeyValueStore::instance().HasKey("left"));
    // The cast gives null for any other device, which the ASSERT catches before the list of sounds
    // is read.
    auto* silent = dynamic_cast<HeadlessAudioDevice*>(&AudioDevice::current());
    ASSERT_NE(silent, nullptr);
    EXPECT_TRUE(silent->played().empty());
}

TEST(EngineContext, WithoutAnEngineTheFacadesWorkAndAnEngineStartingDropsWhatTheyHeld) {
    Log::info("before any engine");
    Resources::load<Counted>("Test/Counted");
    ASSERT_TRUE(Log::contains("before any engine"));
    {
        auto engine = makeEngine();
        EXPECT_FALSE(Log::contains("before any engine")) << "an engine never shares the detached state";
        Log::info("inside the engine");
    }
    // Neither the lines from before the engine nor its own come back: the state without an engine
    // starts afresh.
    EXPECT_FALSE(Log::contains("before any engine"));
    EXPECT_FALSE(Log::contains("inside the engine"));
    const int loads = Counted::loads;
    Resources::load<Counted>("Test/Counted");
    EXPECT_EQ(Counted::loads, loads + 1);
}

TEST(EngineContext, AnEngineStepsAndGoesOnItsOwnStateWhileAnotherLives) {
    auto older = makeEngine();
    Log::info("older");
    auto newer = makeEngine();
    EXPECT_EQ(Engine::instance(), newer.get()) << "between frames the newest engine is the current one";
    // The older engine's state is current during its step and the newer one's again afterwards,
    // which is why the time read next is still 0.
    older->step(0.25f);
    EXPECT_EQ(Time::time(), 0) << "the older engine's frame did not move the newer one's clock";
    EXPECT_FALSE(Log::contains("older"));

    newer.reset();
    EXPECT_EQ(Engine::instance(), older.get());
    // The older engine kept its own clock and log all along, and they show again once it is
    // current.
    EXPECT_FLOAT_EQ(Time::time(), 0.25f);
    EXPECT_TRUE(Log::contains("older"));
}
