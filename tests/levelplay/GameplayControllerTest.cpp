#include "levelplay/LevelPlayWorld.h"

#include "levelplay/GameplaySettings.h"
#include "platform/Scene.h"
#include "platform/ui/Label.h"
#include "shell/PauseMaker.h"
#include "shell/Timer.h"
#include "standins/BonusPuzzle.h"
#include "monsters/Monster.h"

#include <gtest/gtest.h>

using platform::Time;
using LS = LetterController::LetterState;

namespace {

Level twoSegmentLevel() {
    Level level;
    level.SegmentTime = 3;
    level.Segments.push_back(
        LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("b", "2")}));
    level.Segments.push_back(LevelPlayWorld::segment({"c"}, {LevelPlayWorld::stone("c", "5")}, 2));
    return level;
}

} // namespace

TEST(GameplayControllerTest, LevelRunsThroughEverySegmentToItsEndUnderTheCountdown) {
    LevelPlayWorld w;
    w.setLevel(0, twoSegmentLevel());
    w.world.step();
    w.game().setCurrentMonster(std::make_shared<Monster>());
    w.game().LoadLevel(0);
    EXPECT_EQ(w.game().State(), GameState::LoadLevel);
    EXPECT_EQ(w.game().CurrentSegmentIndex(), -1);
    ASSERT_TRUE(w.game().LevelBackground);
    EXPECT_EQ(w.game().LevelBackground->name, "LevelBackground");
    EXPECT_NEAR(w.game().LauncherPoint.y, -290, 1) << "the launcher hole of the background";

    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 2));
    EXPECT_EQ(w.game().CurrentSegmentIndex(), 0);
    EXPECT_EQ(w.letters().size(), 2u);
    EXPECT_FLOAT_EQ(w.game().segmentTime, 3) << "the level's time when the segment gives none";

    // Nobody plays: the first segment runs out and is lost, then the second.
    ASSERT_TRUE(w.stepUntil(GameState::SegmentLoseAnimation, 4));
    EXPECT_GE(w.game().CountdownCounter(), 3.f);
    EXPECT_LT(w.game().CountdownCounter(), 3.05f);
    ASSERT_TRUE(w.stepUntil(GameState::EndSegment, 2));
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 2));
    EXPECT_EQ(w.game().CurrentSegmentIndex(), 1);
    EXPECT_FLOAT_EQ(w.game().segmentTime, 2);
    ASSERT_TRUE(w.stepUntil(GameState::EndSegment, 5));
    w.world.step(5);
    EXPECT_EQ(w.game().State(), GameState::EndSegment) << "no stars: the level stays in EndSegment";
    EXPECT_EQ(w.levelEndPopups(), 1);
    EXPECT_TRUE(w.letters().empty());
    EXPECT_EQ(UserInfo::Instance->GetLevelStars(0), 0);
    EXPECT_EQ(w.actions(), (std::vector<std::string>{"SegmentStart_Level_1", "SegmentFail_Level_1",
                                                     "SegmentStart_Level_1", "SegmentFail_Level_1"}));
    EXPECT_EQ(platform::AnalyticsClient::instance().screen(), "Level 1 - Profile: -1");
}
