/*
 * Checks how a Monster turns points into gauge levels, grows through its figures and changes its
 * mood, and that this progress lives in the store of the current profile. The tests put values
 * into the store or call the setters, then compare the monster's answers with the stored keys.
 * Monsters of the same type share their keys within a profile, so a new object picks up what an
 * earlier one saved, and tests that need a fresh monster give it another type. The last test loads
 * the shipped assets instead of the one built by hand.
 */
#include "monsters/Monster.h"

#include "content/GameType.h"
#include "platform/Resources.h"
#include "progress/UserInfo.h"
#include "support/ProgressWorld.h"
#include "support/TestTemplates.h"

#include <gtest/gtest.h>

using testing_support::ProgressWorld;
using Keys = UserInfo::Keys;
using Emotion = MonsterEmotionTypes;

namespace {
// Costs are given one per gauge level. A test that changes the type afterwards must do so before
// it reads or sets progress, because the type decides which keys are used.
Monster readyable(std::vector<int> costs = {100, 100, 100, 100}) {
    Monster m;
    m.name = "Fire";
    m.MonsterType = MonsterType::Fire;
    m.MiniGame = GameType::MemoryGame;
    m.AssetId = "TestFire";
    m.GageCost = std::move(costs);
    return m;
}

// The id is fixed, so these keys do not reach a monster that was switched to Ice.
std::string key(Keys k) {
    return UserInfo::getPrefsKey(k, "2"); // Fire
}
} // namespace

TEST(Monster, AddingPointsFillsAndCompletesGaugeLevels) {
    struct Case {
        const char* what;
        int cost;
        // The fill is a percentage of the current level, whereas the added amount is in points.
        float fill;
        float added;
        bool completes;
        float fillAfter;
    } cases[] = {
        {"a cost of 0 completes with no points", 0, 0, 0, true, 0},
        {"overshooting points are lost", 100, 90, 50, true, 0},
        {"the exact missing points complete", 100, 90, 10, true, 0},
        {"the exact missing points complete an odd cost", 30, 0, 30, true, 0},
        {"fewer points fill in percent", 200, 50, 50, false, 75},
    };
    for (const auto& c : cases) {
        ProgressWorld world;
        // The fill is stored before the monster is built, so the first reading proves that it
        // comes from the store.
        world.store().SetFloat(key(Keys::MonsterGageValue), c.fill);
        Monster m = readyable({c.cost, c.cost, c.cost, c.cost});
        EXPECT_FLOAT_EQ(m.GageValue(), c.fill) << c.what;
        // With a cost of 200, 50 points are 25 percent, which lifts a fill of 50 to 75. With a
        // cost of 100, a fill of 90 and 50 points would come to 140, but the level completes and
        // the next one starts at 0, not at 40.
        EXPECT_EQ(m.AddGageValue(c.added), c.completes) << c.what;
        EXPECT_EQ(m.Gage(), c.completes ? 1 : 0) << c.what;
        EXPECT_FLOAT_EQ(m.GageValue(), c.fillAfter) << c.what;
        // The default of -1 tells a missing key from a stored 0, so a level that did not complete
        // must have been written too.
        EXPECT_EQ(world.store().GetInt(key(Keys::MonsterGage), -1), m.Gage()) << c.what;
        EXPECT_FLOAT_EQ(world.store().GetFloat(key(Keys::MonsterGageValue), -1), c.fillAfter) << c.what;
    }
}

TEST(Monster, GrowsThroughStagesAndIsReadyAtTheThirdLevel) {
    ProgressWorld world;
    testing_support::TestTemplates templates;
    // All four figures have to be registered, since currentPlayGO() answers with an empty path for
    // a figure it cannot find.
    for (int stage = 1; stage <= 4; ++stage)
        templates.add(Monster::figurePath("TestFire", stage), [](auto&) {});
    Monster m = readyable();
    EXPECT_EQ(m.firstPlayGO(), "Gameplay/MonstersGO/Monster_TestFire_1");
    std::vector<std::string> stages{m.currentPlayGO()};
    for (int level = 0; level < 3; ++level) {
        EXPECT_FALSE(m.IsReady());
        EXPECT_TRUE(m.AddGageValue(500)); // one call completes one level at most
        stages.push_back(m.currentPlayGO());
    }
    EXPECT_TRUE(m.IsReady());
    EXPECT_EQ(world.store().GetInt(key(Keys::MonsterReady)), 1);
    EXPECT_EQ(stages, (std::vector<std::string>{"Gameplay/MonstersGO/Monster_TestFire_1",
                                                "Gameplay/MonstersGO/Monster_TestFire_2",
                                                "Gameplay/MonstersGO/Monster_TestFire_3",
                                                "Gameplay/MonstersGO/Monster_TestFire_4"}));
    // Past the last entry the costs reuse the last one; a forced-ready monster shows its last stage.
    m.AddGageValue(500);
    // The fourth completion brings the gauge to 4, one past the index of the last of the four
    // costs.
    EXPECT_EQ(m.currentGageCost(), 100);
    Monster forced = readyable();
    // Another type gives this monster its own keys; as Fire it would read the levels just gained
    // above.
    forced.MonsterType = MonsterType::Ice;
    forced.setIsReady(true);
    EXPECT_EQ(forced.currentPlayGO(), "Gameplay/MonstersGO/Monster_TestFire_4");
    // A missing figure yields none.
    forced.AssetId = "Nobody";
    EXPECT_EQ(forced.currentPlayGO(), "");
}

TEST(Monster, ProgressIsStoredPerProfileAndReadBack) {
    ProgressWorld world;
    ProgressWorld::useProfile(1);
    Monster a = readyable();
    a.AddGageValue(40);
    a.setLevelComplite(3);
    ProgressWorld::useProfile(2);
    Monster b = readyable();
    EXPECT_EQ(b.Gage(), 0);
    EXPECT_FLOAT_EQ(b.GageValue(), 0);

    ProgressWorld::useProfile(1);
    // This is a new object, so the 40 can only have come from the store: 40 points of a cost of
    // 100.
    Monster again = readyable();
    EXPECT_FLOAT_EQ(again.GageValue(), 40);
    again.reset();
    EXPECT_EQ(again.EmotionType(), Emotion::Happy);
    EXPECT_TRUE(world.store().HasKey("U_1_MonsterLastUsed_2"));
    // The second profile's monster was only read, and reading must not leave a key behind.
    EXPECT_FALSE(world.store().HasKey("U_2_MonsterLastUsed_2"));
}

TEST(Monster, GaugeIsReportedWithinZeroAndTheNumberOfCosts) {
    ProgressWorld world;
    // A stored gauge outside the range is clamped when it is read: -5 becomes 0, and 9 becomes 4,
    // the number of costs.
    for (auto [stored, shown] : {std::pair{-5, 0}, {2, 2}, {9, 4}}) {
        world.store().SetInt(key(Keys::MonsterGage), stored);
        Monster m = readyable();
        EXPECT_EQ(m.Gage(), shown) << stored;
    }
}

TEST(Monster, EmotionFollowsFailuresAndDaysOfAReadyMonster) {
    struct Case {
        int failures;
        int days;
        Emotion expected;
    } cases[] = {
        {0, 0, Emotion::Happy}, {1, 2, Emotion::Happy}, {2, 0, Emotion::Angry}, {5, 9, Emotion::Sad},
        {5, 4, Emotion::Angry}, {0, 3, Emotion::Bored}, {0, 6, Emotion::Bored}, {0, 7, Emotion::Sad},
        {6, 0, Emotion::Sad},   {2, 5, Emotion::Angry},
    };
    // The rows sit on both sides of each limit. One failure and 2 days are still Happy; 2 failures
    // make it Angry and 6 Sad; 3 days make it Bored and 7 Sad. Where both count, Angry wins over
    // Bored (2 failures, 5 days) and Sad over Angry (5 failures, 9 days).
    for (const auto& c : cases) {
        ProgressWorld world;
        Monster m = readyable();
        m.setIsReady(true);
        m.setLevelFaled(c.failures);
        m.setLastUse(c.days);
        m.updateEmotionType();
        EXPECT_EQ(m.EmotionType(), c.expected) << c.failures << " failures, " << c.days << " days";
        EXPECT_EQ(world.userInfo->getEmotionType(m), c.expected);

        // Without a mini-game, or while growing, the monster stays happy.
        Monster plain = readyable();
        plain.MiniGame = GameType::None;
        plain.setIsReady(true);
        Monster growing = readyable();
        // The first monster has already stored Fire as ready in this world, so a growing one needs
        // a type of its own.
        growing.MonsterType = MonsterType::Ice;
        for (Monster* other : {&plain, &growing}) {
            other->setLevelFaled(c.failures);
            other->setLastUse(c.days);
            other->updateEmotionType();
            EXPECT_EQ(other->EmotionType(), Emotion::Happy);
        }
    }
}

TEST(Monster, LostLevelsCountOnlyWhileReadyAndOnlyAMiniGameClearsThem) {
    ProgressWorld world;
    Monster m = readyable();
    // Zero stars mean a lost level.
    m.setLevelComplite(0);
    EXPECT_EQ(world.store().GetInt(key(Keys::MonsterLevelFaled)), 0) << "not ready yet";
    m.setIsReady(true);
    m.setLevelComplite(0);
    m.setLevelComplite(0);
    m.setLevelComplite(3);
    // The two losses after the monster became ready are counted, the earlier one is not, and 2 is
    // just enough for Angry.
    EXPECT_EQ(world.store().GetInt(key(Keys::MonsterLevelFaled)), 2) << "a won level does not clear them";
    EXPECT_EQ(m.EmotionType(), Emotion::Angry);
    EXPECT_EQ(m.LastUse(), 0);

    m.ResetEmotion();
    EXPECT_EQ(m.EmotionType(), Emotion::Happy);
    EXPECT_EQ(m.LevelFaled(), 0);
    EXPECT_EQ(m.LastUse(), 0);
    // Reading with a default of -1 proves that the 0 was written and not merely assumed.
    EXPECT_EQ(world.store().GetInt(key(Keys::MonsterLevelFaled), -1), 0);
}

TEST(Monster, ShippedAssetsLoadWithTheirGaugesPosesAndPitch) {
    ProgressWorld world;
    for (int t = 1; t < kMonsterTypeCount; ++t) {
        const auto type = static_cast<MonsterType>(t);
        auto m = platform::Resources::load<Monster>("Gameplay/Monsters/" + monsterTypeName(type));
        // The checks below dereference the asset, so a failed load has to end the test here.
        ASSERT_TRUE(m) << monsterTypeName(type);
        EXPECT_EQ(m->MonsterType, type);
        EXPECT_EQ(m->name, monsterTypeName(type));
        EXPECT_EQ(m->AssetId, monsterTypeName(type));
        EXPECT_EQ(m->TotalGages(), Monster::NumGages);
        EXPECT_NE(m->booster, BoosterType::NONE);
        EXPECT_NE(m->MiniGame, GameType::None);
        EXPECT_GT(m->Pitch, 0.5f);
        for (auto* list : {&m->IdleStates, &m->EatStates, &m->NoEatStates, &m->HappyStates, &m->SadStates})
            EXPECT_FALSE(list->empty()) << monsterTypeName(type);
        EXPECT_EQ(platform::Resources::load<Monster>("Gameplay/Monsters/" + monsterTypeName(type)), m)
            << "one shared asset per path";
    }
}
