#include "platform/Log.h"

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
