#include "letters/MealWorld.h"

#include "autoplay/ScriptedChild.h"
#include "platform/Log.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The child plays one level on the game panel until it has ended.
struct ChildWorld : MealWorld {
    int play(Level level, float mistakes = 0) {
        MealWorld::play(std::move(level));
        ScriptedChild child(game(), world.backend(), mistakes);
        const float until = platform::Time::time() + 40;
        while (platform::Time::time() < until && !over()) {
            child.step(1.0f / 60);
            world.step();
        }
        EXPECT_TRUE(over());
        return static_cast<int>(platform::Log::count("Autoplay: feeds"));
    }
    bool over() {
        return game().State() == GameState::LevelWinAnimation ||
               (game().State() == GameState::EndSegment && !game().HasNextSegment());
    }
};

// Spawn points 0, 1 and 2 stand in a row: a stone at 1 is in the straight way from 0 to 2.
const Level kMergeRoundAWrongStone = MealWorld::level(
    MonsterInputType::Letter,
    {LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "0"), LevelPlayWorld::stone("b", "1"),
                                     LevelPlayWorld::stone("a", "2")})},
    20);
const Level kGatherAWordRoundAForeignStone = MealWorld::level(
    MonsterInputType::Word,
    {LevelPlayWorld::segment({"a", "b"}, {LevelPlayWorld::stone("b", "0"), LevelPlayWorld::stone("x", "1"),
                                          LevelPlayWorld::stone("a", "2")})},
    20);

// Spawn points 3, 2 and 1 stand in a row: the stone travelling from 3 to 1 goes over the "b" at 2 while
// the child gathers the word.
Stone travelling(const std::string& value, const std::string& path, float speed) {
    Stone s = LevelPlayWorld::stone(value, path);
    s.speed = speed;
    return s;
}
const Level kGatherAWordPastATravellingStone =
    MealWorld::level(MonsterInputType::Word,
                     {LevelPlayWorld::segment(
                         {"a", "b", "c"}, {LevelPlayWorld::stone("a", "0"), LevelPlayWorld::stone("b", "2"),
                                           LevelPlayWorld::stone("c", "6"), travelling("x", "3,1", 80)})},
                     20);

} // namespace

TEST(ScriptedChildTest, OneDragRoundTheStoneInTheWayMergesOrGathersAndWinsTheSegment) {
    for (const Level* level : {&kMergeRoundAWrongStone, &kGatherAWordRoundAForeignStone}) {
        ChildWorld w;
        EXPECT_EQ(w.play(*level), 1) << "a drag was spoilt and the child had to feed again";
        EXPECT_EQ(w.game().SucsessSegment(), 1);
        EXPECT_EQ(w.world.scene().FindObjectsOfType<LetterController>().size(), 0u);
    }
}

TEST(ScriptedChildTest, AMistakeLosesTheSegmentEitherWay) {
    std::set<bool> fedWrong;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        ChildWorld w;
        platform::Random::seed(seed);
        const int feeds = w.play(kMergeRoundAWrongStone, 1);
        EXPECT_EQ(w.game().SucsessSegment(), 0) << seed;
        // A wrong stone is fed, or none at all and the time runs out.
        EXPECT_EQ(feeds > 0, platform::Log::contains("the child feeds a wrong stone")) << seed;
        fedWrong.insert(feeds > 0);
    }
    EXPECT_EQ(fedWrong.size(), 2u) << "the seeds should show both kinds of mistake";
}

TEST(ScriptedChildTest, ALetterOfTheWordUnderATravellingStoneIsWaitedForNotSkipped) {
    ChildWorld w;
    // Gathering "c" before "b" would feed the word out of turn, and the monster spits it out.
    EXPECT_EQ(w.play(kGatherAWordPastATravellingStone), 1);
    EXPECT_TRUE(platform::Log::contains("Autoplay: feeds a gathering 2 on the way"));
    EXPECT_EQ(w.game().SucsessSegment(), 1);
    EXPECT_EQ(w.world.scene().FindObjectsOfType<LetterController>().size(), 0u);
}

// Every segment offers a helpful booster (the shield) and a harmful one (the storm): a careful child takes
// the helpful one in some segments and never the harmful one; a child making mistakes may take the
// harmful one as its mistake, but never the helpful one then.
TEST(ScriptedChildTest, HelpfulBoostersAreTakenNowAndThenAndHarmfulOnesOnlyAsAMistake) {
    std::vector<Segment> segments;
    for (int i = 0; i < 4; ++i)
        segments.push_back(LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "0"),
                                                           LevelPlayWorld::stone("Shield", "5"),
                                                           LevelPlayWorld::stone("LoseSegment", "10")}));
    const Level level = MealWorld::level(MonsterInputType::Letter, segments, 8);
    for (float mistakes : {0.f, 1.f}) {
        int taken = 0, harmful = 0;
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            ChildWorld w;
            platform::Random::seed(seed);
            w.MealWorld::play(level);
            ScriptedChild child(w.game(), w.world.backend(), mistakes);
            // A lost or timed-out segment waits out its clock.
            const float until = platform::Time::time() + 60;
            while (platform::Time::time() < until && !w.over()) {
                child.step(1.0f / 60);
                w.world.step();
            }
            ASSERT_TRUE(w.over()) << seed;
            taken += child.boostersTaken();
            harmful += static_cast<int>(platform::Log::count("takes a harmful booster"));
            if (mistakes == 0) {
                EXPECT_EQ(w.game().SucsessSegment(), 4) << seed;
            }
        }
        if (mistakes == 0) {
            EXPECT_GT(taken, 0) << "about every other segment";
            EXPECT_LT(taken, 12) << "not every time";
            EXPECT_EQ(harmful, 0);
        } else {
            EXPECT_GT(harmful, 0) << "the storm is a mistake the child makes";
            EXPECT_EQ(taken, harmful) << "no helpful booster while making mistakes";
        }
    }
}
