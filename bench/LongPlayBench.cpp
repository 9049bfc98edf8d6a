#include "autoplay/AutoplayRunner.h"
#include "levelplay/GameplayController.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

// Whether a frame costs more the longer the game has been played. The scripted child plays level after
// level in one process, round again after the last, through the real screens (level end, next button,
// map); the same stretch of play is timed after the first 10 levels and after N: the frames from the
// moment level index 10 (the 11th) is asked for, over as many levels as they take. Progress stays in
// memory, as in every autoplay run that is given no data folder.
//
// Opt-in, as the full run takes many minutes:
//   ALIFBA_LONGPLAY=1               N = 10,000 levels
//   ALIFBA_LONGPLAY_LEVELS=N        N levels (also opts in)
//   ALIFBA_LONGPLAY_FRAMES=F        frames timed each time (30,000 unless told: about 11 levels)
// The second stretch starts when level index 10 next comes round once N levels have been played, so a
// run plays a few more levels than N; `levels` says how many came before it. A run in which a whole
// round of levels in a row is abandoned stops there and takes the second stretch at once (`stuck_at`:
// the first of them). Beside the cost of a frame
// each stretch notes what could grow under it: resident memory, live routines, and how far the clock of
// the fixed steps has drifted from the frame clock.
namespace {

constexpr int kEarlyLevels = 10;
constexpr long kDefaultLevels = 10000;
constexpr long kDefaultFrames = 30000;

long fromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' && value >= 0 ? value : fallback;
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Game time as the fixed steps see it.
struct FixedClock : platform::Component {
    float now = 0;
    void FixedUpdate() override { now = platform::Time::time(); }
};

struct Stretch {
    long frames = 0;
    double wallMicros = 0; // per frame
    double cpuMicros = 0;  // per frame, every thread of the process
    double megabytes = 0;  // resident, once the stretch is played
    size_t routines = 0;
    double gameHours = 0;
    double clockGap = 0; // seconds the fixed-step clock is ahead of the frame clock
};

class LongPlay {
public:
    explicit LongPlay(AutoplayRunner& runner)
        : mRunner(runner), mCount(static_cast<int>(runner.game().getLevelList().size())),
          mClock(runner.game().scene()->createObject("Long play clock")->AddComponent<FixedClock>()) {}

    int count() const { return mCount; }
    long played() const { return mPlayed; }
    int abandoned() const { return mAbandoned; }

    // Plays on until `levels` have been played in all and the next one is level index `first`, or until
    // a whole round of levels was abandoned: a game stuck like that would stay stuck, and each frame of
    // it costs more than the last, so the run would not end.
    void playUntil(long levels, int first) {
        while ((mPlayed < levels || mIndex != first) && mAbandonedInRow < mCount)
            playNext();
        if (mAbandonedInRow >= mCount && mStuckAt == 0) {
            mStuckAt = mPlayed - mAbandonedInRow + 1;
            std::fprintf(stderr, "long play: stuck from level %ld on: every level since was abandoned\n",
                         mStuckAt);
        }
    }
    // The first of the levels abandoned in a row that stopped the run early; 0 when it was not.
    long stuckAt() const { return mStuckAt; }

    // Times `frames` frames from the moment the next level is asked for; a stretch longer than a level
    // goes on into the levels after it, the same ones both times. A game that no longer gets anywhere
    // stops the stretch after twice round the levels.
    Stretch time(long frames) {
        // The same draws both times: which levels open with a chest, where the stones go.
        platform::Random::seed(mRunner.seed());
        Stretch s;
        std::chrono::steady_clock::time_point wall0, wall1;
        double cpu0 = 0, cpu1 = 0;
        mRunner.beforeFrame = [&](float) {
            if (s.frames == frames) return;
            wall1 = std::chrono::steady_clock::now();
            cpu1 = processCpuSeconds();
            if (s.frames++ == 0) {
                wall0 = wall1;
                cpu0 = cpu1;
            }
        };
        for (int i = 0; s.frames < frames && i < 2 * mCount; ++i)
            playNext();
        mRunner.beforeFrame = nullptr;
        // The first frame's stamp opens the stretch; the stamp of the frame after the last closes it.
        s.frames = std::max(0L, s.frames - 1);
        if (s.frames > 0) {
            s.wallMicros = std::chrono::duration<double, std::micro>(wall1 - wall0).count() / s.frames;
            s.cpuMicros = (cpu1 - cpu0) * 1e6 / static_cast<double>(s.frames);
        }
        s.megabytes = residentMegabytes();
        s.routines = mRunner.game().scene()->routineCount();
        s.gameHours = platform::Time::time() / 3600.0;
        s.clockGap = mClock->now - platform::Time::time();
        return s;
    }

private:
    void playNext() {
        const auto result = mRunner.playLevel(mIndex);
        const bool abandoned = result.outcome == AutoplayRunner::LevelResult::Outcome::Abandoned;
        mAbandoned += abandoned;
        mAbandonedInRow = abandoned ? mAbandonedInRow + 1 : 0;
        if (++mPlayed % 500 == 0)
            std::fprintf(stderr, "long play: %ld levels, %d abandoned, %zu routines, %.1f h of game time\n",
                         mPlayed, mAbandoned, mRunner.game().scene()->routineCount(),
                         platform::Time::time() / 3600.0);
        mIndex = (mIndex + 1) % mCount;
    }

    AutoplayRunner& mRunner;
    int mCount;
    FixedClock* mClock;
    int mIndex = 0;
    long mPlayed = 0;
    int mAbandoned = 0;
    int mAbandonedInRow = 0;
    long mStuckAt = 0;
};

bool optedIn() {
    const char* full = std::getenv("ALIFBA_LONGPLAY");
    return (full && *full && std::string(full) != "0") || std::getenv("ALIFBA_LONGPLAY_LEVELS");
}

} // namespace

static void BM_LongPlayFrame(benchmark::State& state) {
    if (!optedIn()) {
        state.SkipWithError("opt-in: ALIFBA_LONGPLAY=1 plays 10,000 levels (long), "
                            "ALIFBA_LONGPLAY_LEVELS=N plays N");
        return;
    }
    const long levels = fromEnvironment("ALIFBA_LONGPLAY_LEVELS", kDefaultLevels);
    const long frames = std::max(1L, fromEnvironment("ALIFBA_LONGPLAY_FRAMES", kDefaultFrames));
    platform::Log::setEcho(false);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        AutoplayOptions options;
        options.seed = 1;
        AutoplayRunner runner(options);
        if (!runner.prepare()) {
            state.SkipWithError("the level documents did not load");
            break;
        }
        LongPlay play(runner);
        if (play.count() == 0) {
            state.SkipWithError("there are no levels");
            break;
        }
        const int first = kEarlyLevels % play.count();
        play.playUntil(kEarlyLevels, first);
        const Stretch early = play.time(frames);
        play.playUntil(levels, first);
        const long before = play.played();
        const Stretch late = play.time(frames);
        if (early.frames == 0 || late.frames == 0) {
            state.SkipWithError("a stretch stepped no frame");
            break;
        }

        auto& c = state.counters;
        c["levels"] = static_cast<double>(before);
        c["abandoned"] = play.abandoned();
        c["stuck_at"] = static_cast<double>(play.stuckAt());
        c["frames"] = static_cast<double>(late.frames);
        c["early_us"] = early.wallMicros;
        c["late_us"] = late.wallMicros;
        c["ratio"] = late.wallMicros / early.wallMicros;
        c["early_cpu_us"] = early.cpuMicros;
        c["late_cpu_us"] = late.cpuMicros;
        c["cpu_ratio"] = late.cpuMicros / early.cpuMicros;
        c["early_MB"] = early.megabytes;
        c["late_MB"] = late.megabytes;
        c["early_routines"] = static_cast<double>(early.routines);
        c["late_routines"] = static_cast<double>(late.routines);
        c["game_h"] = late.gameHours;
        c["clock_gap_s"] = late.clockGap;
        c["run_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}
BENCHMARK(BM_LongPlayFrame)->Iterations(1)->Unit(benchmark::kSecond);
