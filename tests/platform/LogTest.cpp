/*
 * Checks that the log keeps its lines in memory for tests to search, and that overlong text is
 * shortened in the middle.
 */
#include "platform/Log.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

using platform::Log;

TEST(Log, KeepsLinesForTests) {
    Log::setEcho(false);
    Log::clear();
    Log::info("Loaded Time: 1.5");
    Log::error("Sound is missing - 'x'");
    EXPECT_EQ(Log::lines().size(), 2u);
    EXPECT_TRUE(Log::contains("Loaded Time: "));
    EXPECT_EQ(Log::count("missing"), 1u);
    EXPECT_EQ(Log::lines()[1].level, Log::Level::Error);
}

TEST(Log, ALineQuotingHugeContentKeepsItsStartAndEndAndLosesTheMiddle) {
    Log::clear();
    const std::string huge(10 * 1024 * 1024, 'x');
    Log::error("Level left out: attribute \"speed\": \"" + huge + "\" is not a number");
    ASSERT_EQ(Log::lines().size(), 1u);
    const std::string& line = Log::lines()[0].text;
    // The 64 bytes leave room for the note about the cut, which comes on top of the kept text.
    EXPECT_LE(line.size(), Log::kMaxLineBytes + 64);
    EXPECT_TRUE(line.starts_with("Level left out: attribute")) << line.substr(0, 80);
    EXPECT_TRUE(line.ends_with("\" is not a number"));
    EXPECT_NE(line.find("bytes cut"), std::string::npos);

    // Cuts fall between characters, never inside one.
    const std::string arabic = std::string(50, 'a') + [] {
        std::string s;
        for (int i = 0; i < 200; ++i)
            s += "\u0628";
        return s;
    }();
    // The 50 single bytes and the two-byte letters make an even count wherever whole letters are
    // kept, so the odd limit 101 cannot be met exactly without splitting one.
    const std::string shortened = Log::shorten(arabic, 101);
    EXPECT_LE(shortened.size(), 140u);
    EXPECT_EQ(platform::text::toUtf8(platform::text::toUtf32(shortened)), shortened);
    EXPECT_EQ(Log::shorten("short", 10), "short");
}
