#pragma once
#include "game/GameContext.h"
#include "platform/AnalyticsClient.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/EngineSystems.h"
#include "platform/EventSystem.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backends/headless/HeadlessAudioDevice.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "scene/GameTemplates.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A whole engine on the headless backend: step frames at a chosen delta, press, move and release the
// primary pointer at canvas points, read the log. One seed pins every random draw.
class TestWorld {
public:
    explicit TestWorld(uint64_t seed = 1) {
        auto backend = std::make_unique<platform::HeadlessBackend>();
        mBackend = backend.get();
        // A new engine starts clean: time, input, log, caches and sounds of its own.
        mEngine = std::make_unique<platform::Engine>(std::move(backend));
        platform::installSystems(*mEngine);
        // The game's templates, as its main registers them; again for each world, so that a template a
        // test took out is back for the next.
        GameTemplates::registerAll();
        platform::Random::seed(seed);
        // A test plays the same way on any machine, however fast it reads the levels.
        mGame.loadAtAFixedPace();
        // Progress outlives an engine, as it does the game; so each world opens an empty store of its
        // own, in the test's own data folder.
        static int worlds = 0;
        platform::KeyValueStore::setInstance(std::make_unique<platform::KeyValueStore>(
            platform::dataFolder() + "/world-" + std::to_string(++worlds) + ".sqlite"));
        auto audio = std::make_unique<platform::HeadlessAudioDevice>();
        mAudio = audio.get();
        platform::AudioDevice::setCurrent(std::move(audio));
        // Analytics kept in memory only: tests read them there.
        platform::AnalyticsClient::setInstance(std::make_unique<platform::AnalyticsClient>(""));
    }
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    platform::Engine& engine() { return *mEngine; }
    platform::Scene& scene() { return mEngine->scene(); }
    platform::HeadlessBackend& backend() { return *mBackend; }
    // The game's own state for this world, which a game built in it uses (GameScene::build).
    GameContext& gameContext() { return mGame; }
    platform::HeadlessAudioDevice& audio() { return *mAudio; }
    // Every sound started so far, in order, with its volume and pitch.
    const std::vector<platform::HeadlessAudioDevice::Played>& soundsPlayed() const {
        return mAudio->played();
    }
    // Forgets the sounds heard so far.
    void clearSounds() { mAudio->clearPlayed(); }

    void step(int frames = 1, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i)
            mEngine->step(delta);
    }
    // Steps whole frames until at least `seconds` of game time have passed.
    void stepSeconds(float seconds, float delta = 1.0f / 60.0f) {
        float until = platform::Time::time() + seconds;
        while (platform::Time::time() < until - 1e-5f)
            mEngine->step(delta);
    }

    // Pointer actions at canvas points; they take effect in the next frame's input phase.
    void press(platform::Vec2 canvas) { queue(platform::InputEvent::Type::PointerDown, canvas); }
    void move(platform::Vec2 canvas) { queue(platform::InputEvent::Type::PointerMove, canvas); }
    void release(platform::Vec2 canvas) { queue(platform::InputEvent::Type::PointerUp, canvas); }
    void tap(platform::Vec2 canvas) {
        press(canvas);
        step();
        release(canvas);
        step();
    }
    void back() { mBackend->queue({platform::InputEvent::Type::BackKey}); }

    platform::KeyValueStore& store() { return platform::KeyValueStore::instance(); }
    const std::vector<platform::AnalyticsClient::Event>& analytics() const {
        return platform::AnalyticsClient::instance().events();
    }
    const std::vector<platform::Log::Line>& log() const { return platform::Log::lines(); }
    bool logged(std::string_view fragment) const { return platform::Log::contains(fragment); }
    // How many log lines hold the fragment.
    size_t logCount(std::string_view fragment) const {
        size_t n = 0;
        for (const auto& line : platform::Log::lines())
            n += line.text.find(fragment) != std::string::npos;
        return n;
    }

private:
    void queue(platform::InputEvent::Type type, platform::Vec2 canvas) {
        mBackend->queue({type, platform::EventSystem::canvasToScreen(canvas), 0});
    }
    // Made before the engine and gone after it, as the game's main does: nothing a test leaves in it
    // reaches the next.
    GameContext mGame;
    platform::HeadlessBackend* mBackend;
    platform::HeadlessAudioDevice* mAudio;
    std::unique_ptr<platform::Engine> mEngine;
};

} // namespace testing_support
