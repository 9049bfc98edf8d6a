#include "support/AssetLinks.h"

#include "autoplay/AutoplayRunner.h"
#include "content/LevelFiles.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = ALIFBA_ASSETS_DIR;

// A scratch asset folder of `levels` level documents, the shipped ones over and over under new
// indexes; everything else is linked to the shipped assets. Removed at the end.
class ManyLevels {
public:
    explicit ManyLevels(int levels) {
        std::string pattern = (fs::temp_directory_path() / "alifba-bench-XXXXXX").string();
        mRoot = mkdtemp(pattern.data());
        const fs::path from = kAssets / LevelFiles::kFolder,
                       to = testing_support::linkAllButLevels(kAssets, mRoot);
        const int shipped = LevelFiles::find(kAssets).count;
        for (int i = 0; i < levels; ++i)
            fs::copy_file(from / LevelFiles::fileName(i % shipped), to / LevelFiles::fileName(i));
        platform::Resources::setRoot(mRoot);
    }
    ~ManyLevels() {
        platform::Resources::setRoot(kAssets);
        std::error_code ec;
        fs::remove_all(mRoot, ec);
    }
    ManyLevels(const ManyLevels&) = delete;
    ManyLevels& operator=(const ManyLevels&) = delete;

private:
    fs::path mRoot;
};

// From the game's start to the map, as the autoplay goes: the scene with a pin for every level, every
// level document read, the splash's play and the first profile. It grows with the levels, about in
// step with them.
void BM_AutoplayStartUp(benchmark::State& state) {
    platform::Log::setEcho(false);
    ManyLevels content(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        AutoplayOptions options;
        options.seed = 1;
        AutoplayRunner runner(options);
        if (!runner.prepare()) state.SkipWithError("the autoplay did not reach the map");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AutoplayStartUp)->Arg(40)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);

// The first five levels played whole, once at the map: the same whatever the number of levels there
// are beside them.
void BM_AutoplayFiveLevelsAmong(benchmark::State& state) {
    platform::Log::setEcho(false);
    ManyLevels content(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        AutoplayOptions options;
        options.seed = 1;
        auto runner = std::make_unique<AutoplayRunner>(options);
        if (!runner->prepare()) state.SkipWithError("the autoplay did not reach the map");
        state.ResumeTiming();
        for (int i = 0; i < 5; ++i)
            benchmark::DoNotOptimize(runner->playLevel(i).score);
        state.PauseTiming();
        runner.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutoplayFiveLevelsAmong)->Arg(40)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
