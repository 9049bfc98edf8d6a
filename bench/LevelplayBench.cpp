#include "support/TestWorld.h"

#include "content/Level.h"
#include "levelplay/GameplayController.h"
#include "platform/AnalyticsClient.h"
#include "scene/GamePanelScene.h"

#include <benchmark/benchmark.h>

// One frame of a busy segment: 20 stones travelling their paths, the countdown in its second half so
// the stone warnings run, and the timer firing. Headless, so it is the game logic alone.
static void BM_BusySegmentFrame(benchmark::State& state) {
    platform::Log::setEcho(false);
    platform::AnalyticsClient::setInstance(std::make_unique<platform::AnalyticsClient>(""));
    testing_support::TestWorld world;
    auto parts = GamePanelScene::build(world.scene());
    GameplayController& game = *parts.game;
    game.LoadLevelsOnStart = false;

    Level level;
    level.LoadTemplete(game.DefaultLevelTempletes.get());
    Segment segment;
    segment.MonsterRequiredLetters = {"a"};
    segment.SegmentTime = 1e9f; // never runs out while measured
    for (int i = 0; i < 20; ++i) {
        Stone s;
        s.value = i % 4 == 0 ? "a" : "b";
        s.spawnId =
            std::to_string(i % 16) + "," + std::to_string((i + 5) % 16) + "," + std::to_string((i + 9) % 16);
        s.loop = true;
        s.speed = 300;
        segment.Stones.push_back(s);
    }
    level.Segments.push_back(segment);
    game.getLevelList().assign(1, std::make_shared<Level>(level));
    world.step();
    game.LoadLevel(0);
    world.stepSeconds(8); // every stone shown and moving
    game.CountdownCounter(game.segmentTime * 0.75f);
    world.step();

    for (auto _ : state)
        world.step();
    state.counters["stones"] = static_cast<double>(game.AllLetters().size());
}
BENCHMARK(BM_BusySegmentFrame)->Unit(benchmark::kMicrosecond);
