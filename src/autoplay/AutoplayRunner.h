#pragma once
#include "autoplay/AutoplayOptions.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace platform {
class Engine;
class GameObject;
class HeadlessBackend;
} // namespace platform
class GameplayController;
class ScriptedChild;

// Plays levels headless with a scripted child that starts where a child starts: the game scene as the
// game builds it, the splash (play, a profile for a new device), the map's pin of the first level, then
// each level to its end and the level end's next button to the following one, one frame of 1/60 s at a
// time. A level abandoned is left through pause, map and yes, and the next one taken from the map.
// Every level is open for the run (never stored), so a lost level does not hold the child back.
// Nothing waits for the clock on the wall.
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
        int boosters = 0; // fed to the monster by the child
        float gameSeconds = 0;
        // The playing monster once the level end has shown its growth.
        std::string monster;
        int stage = 0;
        int gauge = 0, gaugeCost = 0;
        bool ready = false;
        // Points from the bonus puzzle's stones.
        int bonus = 0;
    };

    static constexpr float kFrame = 1.0f / 60.0f;

    // Takes over the process-wide engine state (time, input, random source, store, analytics, sound
    // device) for the run; progress and analytics stay in memory.
    explicit AutoplayRunner(AutoplayOptions options);
    ~AutoplayRunner();
    AutoplayRunner(const AutoplayRunner&) = delete;
    AutoplayRunner& operator=(const AutoplayRunner&) = delete;

    // Builds the scene, waits for the level documents and goes from the splash to the map; false when
    // the documents never finish loading or the map is never reached.
    bool prepare();
    LevelResult playLevel(int index);

    // The line printed for a level: "level=3 stars=2 score=1234 segments=4/5 monster=Larva stage=2
    // gauge=40/300 ready=0 bonus=510" (the gauge in points of the level being filled, the points of the
    // bonus puzzle's stones last), "level=3 skipped".
    static std::string describe(const LevelResult& result);

    uint64_t seed() const { return mSeed; }
    long frames() const { return mFrames; }
    GameplayController& game();
    // One frame of 1/60 s, as the run steps it; `beforeFrame` (when set) moves another finger first.
    void stepFrame() { step(); }
    std::function<void(float)> beforeFrame;
    platform::HeadlessBackend& screen();

    // For the random-input monkey: the level started and on the screen (through the map as a child
    // goes, else straight from wherever the monkey left the game), whether that level is still the one
    // in play, whether it is over, and one frame in which only the monkey's input reaches the game.
    bool startLevel(int index);
    bool playing(int index);
    bool over() { return levelOver(); }
    void stepWithoutChild();

    // Seconds of game time a screen may take to answer a tap before the run gives up on it.
    static constexpr float kScreenTimeLimit = 30;

private:
    void step();
    bool levelOver();
    // Taps the button `button()` names whenever it can be pressed until `done`; false after the limit.
    bool pressUntil(const std::function<platform::GameObject*()>& button, const std::function<bool()>& done,
                    const std::string& what);
    // From wherever the run stands (game panel, a popup, the level end) to the map.
    bool backToMap();
    void waitForLevelEnd();
    // The level started and shown: on the game panel, nothing open, the screen still.
    bool levelShown(int index);
    // The screen, popup and level index in front of the child, for the log.
    std::string whereNow();
    void closeStatusPopup();
    bool openLevel(int index);
    // On the new friend's screen a won level led to, the child presses OK until `done`.
    bool meetNewFriend(const std::function<bool()>& done);

    AutoplayOptions mOptions;
    uint64_t mSeed = 0;
    long mFrames = 0;
    bool mOpenAllLevelsBefore = false;
    struct World;
    std::unique_ptr<World> mWorld;
};

// Runs the whole autoplay from `firstLevel` on, up to the last level there is, prints one line per level
// to `out` and returns the process exit code: 0; 1 when a level had to be abandoned or the levels never
// loaded; 2 when `firstLevel` is past the last level or there is no level at all.
int runAutoplay(const AutoplayOptions& options, std::ostream& out);
