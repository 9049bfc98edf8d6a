/*
 * Checks which stones of a segment become tiles, where they start and how fast they are. Except
 * for the plain chance calculation, the tests go through a real level load: spawn seeds the random
 * generator, loads a one-segment level into slot 0 and returns the tiles found two frames later. A
 * stone that cannot be placed is simply absent from that list, so its size is the main evidence.
 */
#include "levelplay/LevelPlayWorld.h"

#include "levelplay/LetterSpawner.h"
#include "monsters/Monster.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "support/ScratchDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using platform::Vec2;

namespace {

// Seeds after the world is built, so that the caller's seed governs the spawning. The returned
// pointers do not own the tiles and are good only while w lives.
std::vector<LetterController*> spawn(LevelPlayWorld& w, Segment segment, uint64_t seed = 1) {
    platform::Random::seed(seed);
    Level level;
    level.Segments.push_back(std::move(segment));
    w.setLevel(0, level);
    w.world.step();
    w.game().LoadLevel(0);
    w.world.step(2);
    return w.letters();
}

} // namespace

TEST(LetterSpawnerTest, ChanceToShow) {
    struct Case {
        float chance, r;
        bool dropped;
    };
    // Between 0 and 100 the cases fit dropping when r x 100 is below the chance: 30 drops at 20
    // and stays at 40. Chances of 0, 100 and 150 keep the stone even at r = 0.
    for (Case c : {Case{0, 0, false},
                   {100, 0, false},
                   {150, 0, false},
                   {30, 0.2f, true},
                   {30, 0.4f, false},
                   {99.9f, 0.99f, true},
                   {99.9f, 1, false}})
        EXPECT_EQ(LetterSpawner::dropped(c.chance, c.r), c.dropped) << c.chance << " at " << c.r;
}

TEST(LetterSpawnerTest, StonesWithoutASpawnPointShareTheFreeListOneEach) {
    std::set<std::set<int>> assignments;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        LevelPlayWorld w;
        std::vector<Stone> stones{LevelPlayWorld::stone("a", ""), LevelPlayWorld::stone("b", ""),
                                  LevelPlayWorld::stone("c", "")};
        // stone() always fills spawnId, so it is cleared here to send the stones to the segment's
        // list.
        for (auto& stone : stones)
            stone.spawnId.reset();
        Segment s = LevelPlayWorld::segment({"a"}, stones);
        s.SpawnIds = " 7, 11 ";
        auto letters = spawn(w, s, seed);
        ASSERT_EQ(letters.size(), 2u) << "the third finds no free point";
        std::set<int> ids;
        for (auto* l : letters)
            ids.insert(l->spawnId);
        EXPECT_EQ(ids, (std::set<int>{7, 11}));
        std::set<int> order;
        // Packs point and letter into one number, so a at 7 gives 797 and b at 11 gives 1198.
        // Different pairings thus make different sets.
        for (auto* l : letters)
            order.insert(l->spawnId * 100 + l->stone()->value[0]);
        assignments.insert(order);
    }
    EXPECT_GT(assignments.size(), 1u) << "the points are handed out at random";
}

TEST(LetterSpawnerTest, KindOfTileFollowsTheStoneValue) {
    LevelPlayWorld w;
    auto monster = std::make_shared<Monster>();
    w.game().setCurrentMonster(monster);
    // The spaces around MonsterBooster must not turn it into a letter tile, which would make a
    // second tile at point 2.
    auto letters = spawn(w, LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("NONE", "1"),
                                                            LevelPlayWorld::stone(" MonsterBooster ", "2"),
                                                            LevelPlayWorld::stone("a", "99")}));
    ASSERT_EQ(letters.size(), 1u) << "a monster that is not ready gives no booster; id 99 has no point";
    EXPECT_EQ(letters[0]->stone()->value, "NONE") << "a letter tile showing that text";
    EXPECT_EQ(letters[0]->gameObject()->parent()->name, "Letter Stone");
    EXPECT_EQ(letters[0]->spawnId, 1);
}

TEST(LetterSpawnerTest, AMissingBoosterAssetSkipsOnlyThatStone) {
    LevelPlayWorld w;
    // An asset folder without the booster assets.
    ScratchDir assets;
    const std::filesystem::path shipped = platform::Resources::root();
    // The root is global and changed only after the panel is built. The checks are EXPECTs because
    // an ASSERT would leave before the last line restores it for later tests.
    platform::Resources::setRoot(assets.path());
    auto letters = spawn(w, LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1"),
                                                            LevelPlayWorld::stone("FreezeTime", "2")}));
    EXPECT_EQ(letters.size(), 1u);
    EXPECT_TRUE(w.world.logged("Booster is missing - 'Gameplay/Boosters/BoosterFrost'"));
    EXPECT_EQ(platform::Log::count("Booster is missing"), 1u);
    EXPECT_FALSE(w.world.logged("could not be placed")) << "one line says so";
    platform::Resources::setRoot(shipped);
}

TEST(LetterSpawnerTest, PathStoneStartsAtItsFirstPointAndSingleStonesAtTheLauncher) {
    LevelPlayWorld w;
    // Neither stone has moved after spawn's two frames, so the exact start positions can be
    // compared.
    auto letters = spawn(w, LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "4,9,2"),
                                                            LevelPlayWorld::stone("b", "6")}));
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(w.letterShowing("a")->transform().position().xy(), GamePanelScene::spawnPoint(4));
    EXPECT_EQ(w.letterShowing("b")->transform().position().xy(), w.game().LauncherPoint);
    EXPECT_EQ(w.letterShowing("b")->mTargetPosition().xy(), GamePanelScene::spawnPoint(6));
    EXPECT_FLOAT_EQ(w.letterShowing("a")->currentSpeed(), 250);
    EXPECT_FLOAT_EQ(w.letterShowing("b")->currentSpeed(), 1000);
}
