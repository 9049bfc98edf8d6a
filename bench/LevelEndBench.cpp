// A won level's end that grows the monster, as the child sees it: the whole game drawn offscreen at a
// window size, the frames timed by the clock as the game's own loop times them (60 a second at most, a
// frame that takes longer counts as long as it took, capped as the engine caps it). It reports how long
// the child waits for the buttons, on the clock and in game time and frames, and what the process held
// resident at most while the level played and while its end ran.
//   build/bench/bench/alifba_bench --benchmark_filter=LevelEnd
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/backends/sdl/GrownLevelEnd.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Frames on the clock until `done`, paced to 60 a second; the frames it took.
template <class Done> long clockedFrames(platform::Engine& engine, Done done, double limitSeconds) {
    const auto period = std::chrono::duration<double>(1.0 / 60);
    const auto start = Clock::now();
    auto last = start;
    long frames = 0;
    while (!done() && std::chrono::duration<double>(Clock::now() - start).count() < limitSeconds) {
        const auto due = last + std::chrono::duration_cast<Clock::duration>(period);
        if (Clock::now() < due) std::this_thread::sleep_until(due);
        const auto now = Clock::now();
        engine.step(std::chrono::duration<float>(now - last).count());
        last = now;
        ++frames;
    }
    return frames;
}

void LevelEndGrowing(benchmark::State& state) {
    platform::Log::setEcho(false);
    const int width = int(state.range(0)), height = int(state.range(1));
    for (auto _ : state) {
        testing_support::GrownLevelEnd run(width, height);
        if (!run.playLevel()) {
            state.SkipWithError("the game did not reach level 0");
            return;
        }
        const bool peaks = testing_support::MemoryPeak::start();
        clockedFrames(
            run.engine, [] { return false; }, 2);
        const double level = testing_support::MemoryPeak::megabytes();
        testing_support::MemoryPeak::reset();
        run.winGrowing();
        const auto start = Clock::now();
        const double startGame = platform::Time::time();
        const long startFrame = platform::Time::frameCount();
        // The level's win animation comes first: the wait is counted from the popup's opening.
        clockedFrames(
            run.engine, [&] { return run.flow().LevelEndPopup->activeSelf(); }, 120);
        const auto opened = Clock::now();
        const double openedGame = platform::Time::time();
        const long openedFrame = platform::Time::frameCount();
        // They take input as it opens, then wait while the gauge fills and the monster grows.
        bool locked = false;
        clockedFrames(
            run.engine,
            [&] {
                locked = locked || !run.buttonsTakeInput();
                return locked && run.buttonsTakeInput();
            },
            300);
        state.counters["wait_s"] = std::chrono::duration<double>(Clock::now() - opened).count();
        state.counters["wait_game_s"] = platform::Time::time() - openedGame;
        state.counters["wait_frames"] = double(platform::Time::frameCount() - openedFrame);
        state.counters["win_s"] = std::chrono::duration<double>(opened - start).count();
        state.counters["win_game_s"] = openedGame - startGame;
        state.counters["win_frames"] = double(openedFrame - startFrame);
        state.counters["level_MB"] = level;
        state.counters["end_MB"] = peaks ? testing_support::MemoryPeak::megabytes() : 0;
    }
    state.SetLabel("level end of a won level that grows the monster");
}
BENCHMARK(LevelEndGrowing)
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Args({2560, 1440})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
