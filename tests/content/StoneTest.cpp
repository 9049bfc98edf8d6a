/*
 * Pins down what a stone derives from its text fields: the spawn id list, the booster test and the
 * shaped value. The list and a non-empty shaped value are computed on first use and then kept, so
 * tests change the source text afterwards to tell a kept result from a new one. A booster made
 * from another stone takes over its text but not its kept list.
 */
#include "content/Stone.h"
#include "content/TextShaper.h"

#include <gtest/gtest.h>

namespace {

Stone withSpawnId(std::optional<std::string> id) {
    Stone s;
    s.spawnId = std::move(id);
    return s;
}

} // namespace

TEST(StoneTest, SpawnIdListParsesEveryPieceAndCountsTheRestAsZero) {
    struct Case {
        std::optional<std::string> text;
        std::vector<int> ids;
    };
    // A piece that is not wholly an int becomes 0 instead of being dropped, so "1,,2" gives 1, 0,
    // 2 and the positions hold. No text gives an empty list, while empty text is one empty piece
    // and gives a single 0.
    const Case cases[] = {
        {"5", {5}},  {"5,6", {5, 6}}, {"3,7,12", {3, 7, 12}}, {"3, 7", {3, 7}},    {std::nullopt, {}},
        {"", {0}},   {"a,4", {0, 4}}, {" -2 ,+9", {-2, 9}},   {"1,,2", {1, 0, 2}}, {"99999999999", {0}},
        {"4x", {0}},
    };
    for (const auto& c : cases) {
        Stone s = withSpawnId(c.text);
        EXPECT_EQ(s.spawnIds(), c.ids) << (c.text ? *c.text : "<none>");
    }
}

TEST(StoneTest, SpawnIdListIsParsedOnce) {
    Stone s = withSpawnId("1,2");
    ASSERT_EQ(s.spawnIds().size(), 2u);
    s.spawnId = "7";
    EXPECT_EQ(s.spawnIds(), (std::vector<int>{1, 2}));
}

TEST(StoneTest, BoostersAreTheAssetNamesAndTheMonsterKeyword) {
    // The asset names must match in case, so "boosterfrost" is no booster, while the keyword
    // matches in lower, upper and mixed case.
    const std::pair<const char*, bool> cases[] = {
        {"BoosterFrost", true},
        {"BoosterShield", true},
        {"monsterbooster", true},
        {"MonsterBooster", true},
        {"MONSTERBOOSTER", true},
        {"FreezeTime", false},
        {"boosterfrost", false},
        {"ب", false},
        {"", false},
    };
    for (auto [value, booster] : cases) {
        Stone s;
        s.value = value;
        EXPECT_EQ(s.isBooster(), booster) << value;
    }
}

TEST(StoneTest, BoosterStoneCopiesMovementAndDropsChance) {
    Stone orig = withSpawnId("2,3");
    orig.value = "FreezeTime";
    orig.bonusScore = "300";
    orig.delayIn = 1.5f;
    orig.delayRepet = 2;
    orig.speed = 120;
    orig.loop = true;
    orig.hideAfter = 4;
    orig.hideAfterBlinks = 3;
    orig.chanceToShow = 50;
    // Parsing here fills the original's kept list, so the last check can show that the copy did
    // not inherit it.
    ASSERT_EQ(orig.spawnIds().size(), 2u);

    Stone b = Stone::CreateBooster(orig);
    EXPECT_EQ(b.value, "Booster");
    EXPECT_EQ(b.spawnId, orig.spawnId);
    EXPECT_EQ(b.bonusScore, orig.bonusScore);
    EXPECT_EQ(b.delayIn, 1.5f);
    EXPECT_EQ(b.delayRepet, 2);
    EXPECT_EQ(b.speed, 120);
    EXPECT_TRUE(b.loop);
    EXPECT_EQ(b.hideAfter, 4);
    EXPECT_EQ(b.hideAfterBlinks, 3);
    EXPECT_EQ(b.chanceToShow, 0);
    // The list is parsed again from the copied text.
    b.spawnId = "9";
    EXPECT_EQ(b.spawnIds(), std::vector<int>{9});
}

TEST(StoneTest, ShapedValueIsComputedOnceUnlessEmpty) {
    int calls = 0;
    TextShaper::install([&](const std::string& t) {
        ++calls;
        return t == "none" ? std::string() : "[" + t + "]";
    });
    Stone s;
    s.value = "ب";
    EXPECT_EQ(s.FixValue(), "[ب]");
    s.value = "ت";
    EXPECT_EQ(s.FixValue(), "[ب]");
    EXPECT_EQ(calls, 1);

    // An empty result does not count as computed: two calls on this stone run the shaper twice and
    // take the count from 1 to 3.
    Stone empty;
    empty.value = "none";
    empty.FixValue();
    empty.FixValue();
    EXPECT_EQ(calls, 3);
    TextShaper::install(nullptr);
}
