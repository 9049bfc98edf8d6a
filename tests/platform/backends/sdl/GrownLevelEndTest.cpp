#include "platform/backends/sdl/GrownLevelEnd.h"

#include "platform/Scene.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <cmath>

using testing_support::GrownLevelEnd;
using testing_support::MemoryPeak;

// The whole level end of a won level that completes a gauge level: the buttons, locked while the
// monster grows, take a press again within the times the sequence is made of, counted in frames of
// game time, a sixtieth of a second each.
TEST(GrownLevelEnd, TheButtonsTakeInputOnceTheMonsterHasGrownWithinTheSequencesOwnTimes) {
    GrownLevelEnd run(1280, 800);
    run.sdl().setDrawing(false);
    ASSERT_TRUE(run.playLevel());
    const platform::GameObject* before = run.engine.scene().Find("monster");
    run.winGrowing();
    for (int frame = 0; frame < 60 * 20 && !run.flow().LevelEndPopup->activeSelf(); ++frame)
        run.engine.step(GrownLevelEnd::kStep);
    ASSERT_TRUE(run.flow().LevelEndPopup->activeSelf());

    // The zoom onto the monster (t grows by 1.8 a second), the gauge filling to within 0.1 with a lerp
    // of 2 x frame time a frame (from empty: 100 x (1 - 2/60)^n <= 0.1 takes 204 frames, 3.4 s; this
    // one starts 70 % full), the wait before the zoom out, the zoom out, the flash to its peak and on to
    // its end, and the wait before the buttons come back.
    const double fill = std::ceil(std::log(100 / 0.1) / -std::log(1 - 2 * GrownLevelEnd::kStep)) / 60;
    const double sum = 1 / 1.8 + fill + 0.3 + 1 / 1.8 + 0.1 + 2.5 + 0.2;
    EXPECT_NEAR(sum, 7.61, 0.01);
    const long limit = std::lround(sum * 60) + 2;

    long frames = 0, lockedAt = -1;
    for (; frames <= limit + 60; ++frames) {
        const bool takes = run.buttonsTakeInput();
        if (!takes && lockedAt < 0) lockedAt = frames;
        if (takes && lockedAt >= 0) break;
        run.engine.step(GrownLevelEnd::kStep);
    }
    ASSERT_GE(lockedAt, 0) << "the buttons were never locked: the monster did not grow";
    EXPECT_LE(frames, limit) << frames / 60.0 << " s of game time before the buttons took input";
    EXPECT_NE(run.engine.scene().Find("monster"), before) << "the figure is its next stage";
    EXPECT_EQ(run.game().CurrentMonster()->Gage(), 1);
}

// What the process holds at most while the level end runs, drawn frame by frame at a screen size, set
// against what it held while the level itself played: the growth flash once drew a burst of light nine
// times the screen, which the software renderer scaled and turned whole, gigabytes a frame.
class GrownLevelEndMemory : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GrownLevelEndMemory, HoldsLittleMoreThanTheLevelItEnds) {
    const auto [w, h] = GetParam();
    if (!MemoryPeak::start()) GTEST_SKIP() << "this process cannot tell its peak memory";
    GrownLevelEnd run(w, h);
    // Only the level and its end are drawn, ten frames a second of game time: the flash, the zooms and
    // the gauge at their every stage.
    constexpr float kFrame = 0.1f;
    run.sdl().setDrawing(false);
    ASSERT_TRUE(run.playLevel());
    run.sdl().setDrawing(true);
    MemoryPeak::reset();
    for (int frame = 0; frame < 10; ++frame)
        run.engine.step(kFrame);
    const double level = MemoryPeak::megabytes();

    MemoryPeak::reset();
    run.winGrowing();
    bool locked = false;
    for (int frame = 0; frame < 300 && !(locked && run.buttonsTakeInput()); ++frame) {
        locked = locked || (run.flow().LevelEndPopup->activeSelf() && !run.buttonsTakeInput());
        run.engine.step(kFrame);
    }
    ASSERT_TRUE(locked && run.buttonsTakeInput()) << "the level end did not get to its buttons";
    const double end = MemoryPeak::megabytes();
    // The room of about 24 screens' pixels: the pictures of the popup zoomed out, each held at no more
    // than four screens, the light over it, the new figure.
    const double screen = double(w) * h * 4 / (1024 * 1024);
    EXPECT_LE(end, level + 24 * screen) << "the level held " << level << " MB";
    RecordProperty("level_MB", std::to_string(level));
    RecordProperty("end_MB", std::to_string(end));
}

INSTANTIATE_TEST_SUITE_P(Sizes, GrownLevelEndMemory,
                         testing::Values(std::pair{1280, 800}, std::pair{1920, 1080}, std::pair{2560, 1440}),
                         [](const auto& info) {
                             return "W" + std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });
