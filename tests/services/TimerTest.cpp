/*
 * Steps a play world frame by frame and counts how often timer commands fire. A Counter supplies
 * the actions, and its count after each run of frames pins down intervals, state masks, pauses and
 * removal. The last test checks in the same way how actions queued in Common wait for a pause
 * popup to close.
 */
#include "levelplay/LevelPlayWorld.h"

#include "services/Common.h"
#include "services/Timer.h"

#include <gtest/gtest.h>

namespace {

struct Counter {
    int fired = 0;
    TimerAction action(const std::string& name = "tick") {
        // The tests remove and pause with a freshly made action, so the match has to come from the
        // owner and name, as two lambdas cannot be compared. The lambda holds this, so the Counter
        // must stay in place while frames run.
        return {this, name, [this] { ++fired; }};
    }
};

} // namespace

TEST(TimerTest, FiresAtItsIntervalAndOnlyInItsMaskState) {
    LevelPlayWorld w;
    Timer& timer = *w.parts.timer;
    Counter every, masked;
    timer.Create(Timer::TimerCommand(timer.now(), 0.01f, every.action()));
    timer.Create(Timer::TimerCommand(timer.now(), 0.01f, masked.action(), GameState::SegmentIdle));
    w.game().SetState(GameState::CollectLetters);
    w.world.step(10);
    EXPECT_EQ(every.fired, 10) << "every frame at 60 frames a second";
    EXPECT_EQ(masked.fired, 0);
    w.game().SetState(GameState::SegmentIdle);
    w.world.step();
    EXPECT_EQ(masked.fired, 1) << "its stamp was kept, so it fires in the first masked frame";
    every.fired = 0;
    // A frame now lasts 0.0083 s, less than the 0.01 s interval, so each firing takes two frames
    // (0.0167 s): 10 frames give 5.
    w.world.step(10, 1.0f / 120);
    EXPECT_EQ(every.fired, 5) << "every other frame above 100 frames a second";
}

TEST(TimerTest, AfterAPauseACommandFiresOnceAndIsRestamped) {
    LevelPlayWorld w;
    Timer& timer = *w.parts.timer;
    Counter c;
    timer.Create(Timer::TimerCommand(timer.now(), 1, c.action()));
    w.game().IsPause = true;
    w.world.stepSeconds(3);
    EXPECT_EQ(c.fired, 0);
    w.game().IsPause = false;
    w.world.step();
    EXPECT_EQ(c.fired, 1);
    w.world.stepSeconds(0.9f);
    EXPECT_EQ(c.fired, 1);
    // 0.9 s + 0.15 s = 1.05 s since the firing after the pause, just past the 1 s interval.
    w.world.stepSeconds(0.15f);
    EXPECT_EQ(c.fired, 2);
}

TEST(TimerTest, RemovingAnActionRemovesEveryCommandMadeFromIt) {
    LevelPlayWorld w;
    Timer& timer = *w.parts.timer;
    Counter c;
    timer.Create(Timer::TimerCommand(timer.now(), 0.01f, c.action()));
    timer.Create(Timer::TimerCommand(timer.now(), 0.01f, c.action()));
    timer.Create(Timer::TimerCommand(timer.now(), 0.01f, c.action("other")));
    timer.Remove(c.action());
    w.world.step();
    EXPECT_EQ(c.fired, 1) << "only the other method's command is left";
    timer.Pause(c.action("other"));
    w.world.step();
    EXPECT_EQ(c.fired, 1);
}

TEST(TimerTest, NonPauseActionsRunOnePerUnpausedFrameInOrder) {
    LevelPlayWorld w;
    std::vector<int> ran;
    w.game().IsPausePopup(true);
    w.parts.common->AddNonPauseAction([&] { ran.push_back(1); });
    w.parts.common->AddNonPauseAction([&] { ran.push_back(2); });
    w.world.step(3);
    EXPECT_TRUE(ran.empty());
    w.game().IsPausePopup(false);
    w.world.step();
    EXPECT_EQ(ran, std::vector<int>{1});
    w.world.step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}
