/*
 * Plays each row of a table as one request in a fresh world with profile 2 active: the stones are
 * picked, released together over the monster, and the stored tally for the asked text is read
 * back. The checks cover the count, result, kind, wrong stone and time.
 */
#include "letters/MealWorld.h"

#include "progress/LetterTallies.h"

#include <gtest/gtest.h>

using K = MonsterInputType;

namespace {
Segment request(std::vector<std::string> required) {
    return LevelPlayWorld::segment(std::move(required),
                                   {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("b", "2")});
}
} // namespace

// Each request is written down once, under the asked letter or the whole word, for the playing profile.
TEST(RequestRecorder, WritesDownHowEachRequestEnded) {
    const struct {
        K kind;
        std::vector<std::string> required;
        std::vector<const char*> fed; // picked in this order, released together
        std::string asked;
        bool right;
        std::string wrongStone;
    } cases[] = {
        {K::Letter, {"a"}, {"a"}, "a", true, ""},
        {K::SoundLetter, {"a"}, {"b"}, "a", false, "b"},
        {K::Word, {"a", "b"}, {"a", "b"}, "ab", true, ""},
        {K::Word, {"a", "b"}, {"b", "a"}, "ab", false, "b"},
    };
    for (const auto& c : cases) {
        MealWorld w;
        testing_support::ProgressWorld::useProfile(2);
        w.play(MealWorld::level(c.kind, {request(c.required)}));
        ASSERT_TRUE(w.startAndSettle());
        w.world.stepSeconds(1);
        w.press(w.letterShowing(c.fed[0]));
        // The finger is already down on the first stone, so later ones are selected directly. For
        // "b", "a" against "ab" the very first stone is out of place, hence "b" as the wrong one.
        for (size_t i = 1; i < c.fed.size(); ++i) {
            w.world.step(3); // picked later
            w.letterShowing(c.fed[i])->Select();
        }
        w.releaseOverMonster();
        w.world.stepSeconds(4);

        const LetterTally t = LetterTallies::read(w.world.store(), 2, c.asked);
        ASSERT_EQ(t.recent.size(), 1u) << c.asked << " once, however many stones were fed";
        EXPECT_EQ(t.recent[0].right, c.right) << c.asked;
        EXPECT_EQ(t.recent[0].kind, c.kind);
        EXPECT_EQ(t.recent[0].fed, c.wrongStone);
        EXPECT_GE(t.recent[0].seconds, 1.f) << "the stones showed a second before the feed";
        EXPECT_LT(t.recent[0].seconds, 5.f);
        // An empty list for profile 0 shows the entry went to profile 2 alone.
        EXPECT_TRUE(LetterTallies::letters(w.world.store(), 0).empty());
    }
}
