#include "autoplay/AutoplayRunner.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

// Game-logic time of the first level played whole by the scripted child, headless: five segments
// through the pointer, from LoadLevel to the level's end. The scene and the level documents are made
// before the clock runs.
static void BM_AutoplayFirstLevel(benchmark::State& state) {
    platform::Log::setEcho(false);
    long frames = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AutoplayOptions options;
        options.seed = 1;
        auto runner = std::make_unique<AutoplayRunner>(options);
        if (!runner->prepare()) state.SkipWithError("the level documents did not load");
        const long before = runner->frames();
        state.ResumeTiming();

        const auto result = runner->playLevel(0);

        state.PauseTiming();
        frames = runner->frames() - before;
        gameSeconds = result.gameSeconds;
        if (result.segmentsWon != result.segments) state.SkipWithError("the child lost a segment");
        runner.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["game_s"] = gameSeconds;
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(frames) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_AutoplayFirstLevel)->Unit(benchmark::kMillisecond);
