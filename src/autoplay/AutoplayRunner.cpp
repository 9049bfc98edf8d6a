#include "autoplay/AutoplayRunner.h"

#include "autoplay/ScriptedChild.h"
#include "content/Level.h"
#include "levelplay/GameplayController.h"
#include "platform/AnalyticsClient.h"
#include "platform/Engine.h"
#include "platform/EngineSystems.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "scene/GameScene.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>

namespace {

// Levels from a level server take wall-clock time however fast frames are stepped; the server fetch has
// its own bound, far below this.
constexpr auto kLoadTimeLimit = std::chrono::seconds(120);

} // namespace

struct AutoplayRunner::World {
    std::unique_ptr<platform::Engine> engine;
    platform::HeadlessBackend* screen = nullptr;
    GamePanelScene::Parts parts;
    std::unique_ptr<ScriptedChild> child;
};

AutoplayRunner::AutoplayRunner(AutoplayOptions options)
    : mOptions(options), mWorld(std::make_unique<World>()) {
    mSeed = options.seed ? *options.seed
                         : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The engine comes first: what is set below belongs to it and goes with it.
    auto backend = std::make_unique<platform::HeadlessBackend>();
    mWorld->screen = backend.get();
    mWorld->engine = std::make_unique<platform::Engine>(std::move(backend));
    platform::installSystems(*mWorld->engine);
    platform::Random::seed(mSeed);
    // A demonstration leaves the children's progress and the analytics file as they were, unless it was
    // given a data folder of its own to store into.
    platform::KeyValueStore::setInstance(std::make_unique<platform::KeyValueStore>(
        options.storeProgress ? platform::KeyValueStore::defaultPath() : ":memory:"));
    platform::AnalyticsClient::setInstance(std::make_unique<platform::AnalyticsClient>(
        options.storeProgress ? platform::AnalyticsClient::defaultPath() : ""));
}

AutoplayRunner::~AutoplayRunner() {
    mWorld->child.reset();
    mWorld->engine.reset();
}

GameplayController& AutoplayRunner::game() {
    return *mWorld->parts.game;
}

void AutoplayRunner::step() {
    if (mWorld->child) mWorld->child->step(kFrame);
    mWorld->engine->step(kFrame);
    ++mFrames;
}

bool AutoplayRunner::prepare() {
    mWorld->parts = GameScene::build(mWorld->engine->scene());
    GameplayController& g = game();
    // The game reads its levels and the letter table at start, as it does for a child; the letter
    // table is one document and done long before the forty levels.
    const auto until = std::chrono::steady_clock::now() + kLoadTimeLimit;
    while (!g.levelsLoaded() && std::chrono::steady_clock::now() < until)
        step();
    if (!g.levelsLoaded()) {
        platform::Log::error("Autoplay: the level documents did not finish loading");
        return false;
    }
    mWorld->child = std::make_unique<ScriptedChild>(g, *mWorld->screen, mOptions.mistakes);
    return true;
}

// The last segment has ended: a level with stars plays its win animation, one without stays in
// EndSegment with nothing more to load.
bool AutoplayRunner::levelOver() {
    GameplayController& g = game();
    if (g.State() == GameState::LevelWinAnimation) return true;
    return g.State() == GameState::EndSegment && g.SegmentToLoad < 0 && !g.HasNextSegment();
}

AutoplayRunner::LevelResult AutoplayRunner::playLevel(int index) {
    GameplayController& g = game();
    LevelResult r;
    r.levelId = index + 1;
    Level* level = g.getLevel(index);
    if (!level) {
        r.outcome = LevelResult::Outcome::Skipped;
        return r;
    }
    // As the map does: the level becomes the current one, then the game panel loads it.
    g.CurrentLevelIndex(index);
    g.LoadLevel(g.CurrentLevelIndex());
    const float start = platform::Time::time();
    while (!levelOver()) {
        if (platform::Time::time() - start > mOptions.levelTimeLimit) {
            r.outcome = LevelResult::Outcome::Abandoned;
            platform::Log::warning("Autoplay: level " + std::to_string(r.levelId) + " abandoned after " +
                                   std::to_string(static_cast<int>(mOptions.levelTimeLimit)) +
                                   " s of game time in state " + std::to_string(static_cast<int>(g.State())));
            break;
        }
        step();
    }
    r.gameSeconds = platform::Time::time() - start;
    r.stars = g.CurrentLevelStars();
    r.score = g.CurrentLevelScore();
    r.segmentsWon = g.SucsessSegment();
    r.segments = static_cast<int>(level->Segments.size());
    return r;
}

std::string AutoplayRunner::describe(const LevelResult& r) {
    const std::string head = "level=" + std::to_string(r.levelId);
    switch (r.outcome) {
    case LevelResult::Outcome::Skipped:
        return head + " skipped";
    case LevelResult::Outcome::Abandoned:
        return head + " abandoned";
    case LevelResult::Outcome::Played:
        break;
    }
    return head + " stars=" + std::to_string(r.stars) + " score=" + std::to_string(r.score) +
           " segments=" + std::to_string(r.segmentsWon) + "/" + std::to_string(r.segments);
}

int runAutoplay(const AutoplayOptions& options, std::ostream& out) {
    AutoplayRunner runner(options);
    platform::Log::info("Autoplay seed: " + std::to_string(runner.seed()));
    if (!runner.prepare()) return 1;
    const int count = runner.game().NumOfLevels;
    if (options.firstLevel >= count) {
        platform::Log::error("Autoplay: --level " + std::to_string(options.firstLevel) +
                             " is past the last level (index " + std::to_string(count - 1) + ")");
        return 2;
    }
    const int last = static_cast<int>(std::min<int64_t>(int64_t{options.firstLevel} + options.levels, count));
    if (last - options.firstLevel < options.levels)
        platform::Log::warning("Autoplay: there are " + std::to_string(count) + " levels; playing indexes " +
                               std::to_string(options.firstLevel) + " to " + std::to_string(last - 1));
    int code = 0;
    for (int i = options.firstLevel; i < last; ++i) {
        const auto result = runner.playLevel(i);
        if (result.outcome == AutoplayRunner::LevelResult::Outcome::Abandoned) code = 1;
        out << AutoplayRunner::describe(result) << '\n' << std::flush;
    }
    return code;
}
