#pragma once
#include "autoplay/AutoplayOptions.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace platform {
class Engine;
class HeadlessBackend;
} // namespace platform
class GameplayController;
class ScriptedChild;

// Plays levels headless with a scripted child: the game scene as the game builds it, every level
// document read by the game's bulk load, then level after level from LoadLevel to its end, one frame of
// 1/60 s at a time. Nothing waits for the clock on the wall.
class AutoplayRunner {
public:
    struct LevelResult {
        enum class Outcome { Played, Skipped, Abandoned };
        int levelId = 0;
        Outcome outcome = Outcome::Played;
        int stars = 0;
        int score = 0;
        int segmentsWon = 0;
        int segments = 0;
        float gameSeconds = 0;
    };

    static constexpr float kFrame = 1.0f / 60.0f;

    // Takes over the process-wide engine state (time, input, random source, store, analytics, sound
    // device) for the run; progress and analytics stay in memory.
    explicit AutoplayRunner(AutoplayOptions options);
    ~AutoplayRunner();
    AutoplayRunner(const AutoplayRunner&) = delete;
    AutoplayRunner& operator=(const AutoplayRunner&) = delete;

    // Builds the scene and waits for the level documents; false when they never finish loading.
    bool prepare();
    LevelResult playLevel(int index);

    // The line printed for a level: "level=3 stars=2 score=1234 segments=4/5", "level=3 skipped".
    static std::string describe(const LevelResult& result);

    uint64_t seed() const { return mSeed; }
    long frames() const { return mFrames; }
    GameplayController& game();

private:
    void step();
    bool levelOver();

    AutoplayOptions mOptions;
    uint64_t mSeed = 0;
    long mFrames = 0;
    struct World;
    std::unique_ptr<World> mWorld;
};

// Runs the whole autoplay from `firstLevel` on, up to the last level there is, prints one line per level
// to `out` and returns the process exit code: 0; 1 when a level had to be abandoned or the levels never
// loaded; 2 when `firstLevel` is past the last level.
int runAutoplay(const AutoplayOptions& options, std::ostream& out);
