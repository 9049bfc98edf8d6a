/*
 * Measures how fast the level documents are turned into Level objects, once from text held in
 * memory and once through the resource loader, so the gap between the two results is roughly the
 * cost of loading. Both runs empty the static score table and the log after each pass, inside the
 * timed loop, so a pass does not start with the entries of the one before.
 */
#include "content/LevelFiles.h"
#include "content/XMLLevel.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> shippedDocuments() {
    platform::Resources::setRoot(ALIFBA_ASSETS_DIR);
    std::vector<std::string> docs;
    const int count = LevelFiles::find(ALIFBA_ASSETS_DIR).count;
    // A document that does not load is left out, so the result can be shorter than `count`.
    for (int i = 0; i < count; ++i)
        if (auto text = platform::Resources::loadText("Gameplay/Levels/level" + std::to_string(i)))
            docs.push_back(*text);
    return docs;
}

// Parsing and building every shipped level from bytes already in memory.
void BM_ReadAllLevelDocuments(benchmark::State& state) {
    platform::Log::setEcho(false);
    const auto docs = shippedDocuments();
    for (auto _ : state) {
        for (size_t i = 0; i < docs.size(); ++i) {
            // A new level and reader for each document keep one parse from building on another;
            // making and destroying them is part of the measured time.
            Level level;
            XMLLevel reader;
            // Level numbers start at 1 while the documents count from 0: docs[0] is read as level
            // 1.
            reader.SerializeLevelFromXML(static_cast<int>(i) + 1, "bench", docs[i], level, nullptr);
            benchmark::DoNotOptimize(level.Segments.data());
        }
        // The diagnostics grow with every read; keep them from dominating.
        XMLLevel::LevelMaxScore.clear();
        platform::Log::clear();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(docs.size()));
}
BENCHMARK(BM_ReadAllLevelDocuments)->Unit(benchmark::kMillisecond);

// The same with the files read from disk, as the game's start-up does.
void BM_LoadAllLevelsFromResources(benchmark::State& state) {
    platform::Log::setEcho(false);
    platform::Resources::setRoot(ALIFBA_ASSETS_DIR);
    const int count = LevelFiles::find(ALIFBA_ASSETS_DIR).count;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            Level level;
            XMLLevel reader;
            reader.LoadFromResources2(i + 1, "Gameplay/Levels/level" + std::to_string(i), level, nullptr);
            benchmark::DoNotOptimize(level.Segments.data());
        }
        XMLLevel::LevelMaxScore.clear();
        platform::Log::clear();
    }
    // Items are levels, so the rate is levels per second: 3 passes over 40 levels count as 120.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadAllLevelsFromResources)->Unit(benchmark::kMillisecond);

} // namespace
