#include "tracing/TracingWorld.h"

#include "platform/Log.h"

#include <benchmark/benchmark.h>

// One frame of tracing a four-stroke letter (theh: the bowl and three dots): the finger slides to and fro
// along the bowl, so every frame tests the colliders under it twice and turns its position into a fill.
// Headless, so it is the game logic alone, beside drawing.
static void BM_TracingFrame(benchmark::State& state) {
    platform::Log::setEcho(false);
    TracingWorld w;
    if (!w.load("ث") || w.shape->paths.size() != 4) {
        state.SkipWithError("the shape of theh did not load");
        return;
    }
    std::string error;
    const auto bowl = TR_ShapeLibrary::Load("theh", &error)->paths.at(0).guidePoints();
    w.path(0)->completeOffset = 2; // never traced, so the fill is computed every frame
    w.press(bowl.front());
    size_t i = 0;
    int direction = 1;
    for (auto _ : state) {
        w.world.move(bowl[i]);
        w.world.step();
        if ((direction > 0 && i + 1 == bowl.size()) || (direction < 0 && i == 0)) direction = -direction;
        i = size_t(int(i) + direction);
    }
    if (!w.manager->currentPath()) state.SkipWithError("the finger left the stroke");
}
BENCHMARK(BM_TracingFrame)->Unit(benchmark::kMicrosecond);
