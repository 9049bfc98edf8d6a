/*
 * Checks that rich text is split into runs of one style each, and that malformed tags stay in the
 * text as written. A table pairs each input with its expected runs, and strip is checked to leave
 * just the visible text.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(RichText, ParsesNestedSizeAndColourIntoRuns) {
    const Color white = Color::white(), red = Color::rgb255(255, 0, 0), blue = Color::rgb255(0, 0, 255);
    using Run = RichText::Run;
    struct Case {
        const char* text;
        std::vector<Run> runs;
    } cases[] = {
        {"plain", {Run{"plain", 40, white}}},
        {"a<size=60>b</size>c", {Run{"a", 40, white}, Run{"b", 60, white}, Run{"c", 40, white}}},
        {"<color=#FF0000>x<size=20>y<color=#0000FF>z</color>w</size></color>v",
         {Run{"x", 40, red}, Run{"y", 20, red}, Run{"z", 20, blue}, Run{"w", 20, red}, Run{"v", 40, white}}},
        {"<color=#FF000080>half</color>", {Run{"half", 40, Color::rgb255(255, 0, 0, 128)}}},
        {"<b>bold</b>", {Run{"bold", 40, white, true}}},
        // Not tags: shown as they are.
        {"1 < 2 <size=x>a</size>", {Run{"1 < 2 <size=x>a</size>", 40, white}}},
        {"</color>odd<color=#ZZZZZZ>", {Run{"</color>odd<color=#ZZZZZZ>", 40, white}}},
        // An unclosed tag styles the rest.
        {"<size=10>tail", {Run{"tail", 10, white}}},
        // Tags with nothing between them leave no empty runs.
        {"<size=10></size>", {}},
        {"قطة <color=#FF0000>ق</color>", {Run{"قطة ", 40, white}, Run{"ق", 40, red}}},
    };
    // Size 40 and white are the base style, which returns once all tags are closed. In the nested
    // case y takes size 20 but keeps the red around it, z changes only the colour, and w is red
    // again.
    for (auto& c : cases)
        EXPECT_EQ(RichText::parse(c.text, 40, white), c.runs) << c.text;
    EXPECT_EQ(RichText::strip("<size=70>5</size> <color=#00FF00>ok</color>"), "5 ok");
}
