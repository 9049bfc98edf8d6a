/*
 * Checks the two operations that change a Level in place: shuffling its segments and taking
 * colours from a template level. Segments are labelled with their original index, so an order can
 * be read as a string such as "01234" and compared directly.
 */
#include "content/Level.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

Level levelWithSegments(int n) {
    Level level;
    for (int i = 0; i < n; ++i) {
        Segment s;
        // The index is the segment's only letter; up to ten segments it stays a single digit,
        // which keeps the order string unambiguous.
        s.MonsterRequiredLetters = {std::to_string(i)};
        level.Segments.push_back(s);
    }
    return level;
}

std::string order(const Level& level) {
    std::string o;
    for (const auto& s : level.Segments)
        o += s.MonsterRequiredLetters[0];
    return o;
}

} // namespace

TEST(LevelTest, ShortLevelsKeepTheirOrder) {
    for (int n : {0, 1}) {
        Level level = levelWithSegments(n);
        level.ShuffleSegments();
        EXPECT_EQ(order(level), n == 0 ? "" : "0");
    }
}

TEST(LevelTest, ShuffleIsAPermutationAndVariesFromPlayToPlay) {
    Level level = levelWithSegments(5);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        // The same level is shuffled again and again, each time starting from the order the
        // previous round left.
        level.ShuffleSegments();
        std::string o = order(level);
        // Sorting a copy shows that no segment was lost or doubled, while the unsorted string is
        // kept for counting the different orders.
        std::string sorted = o;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, "01234");
        seen.insert(o);
    }
    // 120 orders: thirty plays in a handful of orders would mean the shuffle is stuck.
    EXPECT_GT(seen.size(), 5u);
}

TEST(LevelTest, TemplateGivesOnlyTheColours) {
    Level templete;
    templete.ActiveTintColor = {0.1f, 0.2f, 0.3f, 1};
    templete.StoneLetterMainColorDefault = {1, 0, 0, 1};
    templete.StoneLetterMainColorSelected = {0, 1, 0, 1};
    templete.StoneLetterMainOutlineColorDefault = {0, 0, 1, 1};
    templete.StoneLetterMainOutlineColorSelected = {1, 1, 0, 1};
    // These two differ from the defaults on purpose: had the template's 99 or 7 been copied, the
    // checks for 0 below would fail.
    templete.SegmentTime = 99;
    templete.levelId = 7;

    Level level = levelWithSegments(2);
    // A null template is accepted and leaves the colours as they were, here still clear.
    level.LoadTemplete(nullptr);
    EXPECT_EQ(level.ActiveTintColor, platform::Color::clear());
    level.LoadTemplete(&templete);
    EXPECT_EQ(level.ActiveTintColor, templete.ActiveTintColor);
    EXPECT_EQ(level.StoneLetterMainColorDefault, templete.StoneLetterMainColorDefault);
    EXPECT_EQ(level.StoneLetterMainColorSelected, templete.StoneLetterMainColorSelected);
    EXPECT_EQ(level.StoneLetterMainOutlineColorDefault, templete.StoneLetterMainOutlineColorDefault);
    EXPECT_EQ(level.StoneLetterMainOutlineColorSelected, templete.StoneLetterMainOutlineColorSelected);
    EXPECT_EQ(level.SegmentTime, 0);
    EXPECT_EQ(level.levelId, 0);
    // The template has no segments of its own, so a count of 2 shows that the level kept its list.
    EXPECT_EQ(level.Segments.size(), 2u);
}
