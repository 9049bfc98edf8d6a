/*
 * Checks how parseAutoplayOptions turns a command line into optional settings. Three outcomes are
 * kept apart: settings, nothing with an empty error, and nothing with a message. The cases go
 * through a small helper that builds the argument vector, and the error string alone separates a
 * run without autoplay from a faulty one.
 */
#include "autoplay/AutoplayOptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
std::optional<AutoplayOptions> parse(std::vector<const char*> args, std::string* error = nullptr) {
    // A program name goes in front, as main receives it, so parse({"--headless"}) hands over a
    // count of 2.
    args.insert(args.begin(), "alifba");
    // The cast only fits the char** signature: the pointers lead to string literals, so the parser
    // must not write through them.
    return parseAutoplayOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), error);
}
} // namespace

TEST(AutoplayOptionsTest, ReadsItsOwnArgumentsAmongTheGames) {
    // --headless and --window belong to the game and must be passed over, value included, without
    // an error.
    auto o = parse({"--headless", "--autoplay", "5", "--mistakes", "0.25", "--window", "800x600", "--seed",
                    "42", "--level", "12"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->levels, 5);
    EXPECT_EQ(o->firstLevel, 12);
    EXPECT_FLOAT_EQ(o->mistakes, 0.25f);
    EXPECT_EQ(o->seed, 42u);

    auto tracing = parse({"--headless", "--autoplay-minigame", "tracing", "--seed", "7"});
    ASSERT_TRUE(tracing);
    EXPECT_EQ(tracing->miniGame, "tracing");
    EXPECT_EQ(tracing->seed, 7u);

    auto plain = parse({"--autoplay", "1"});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->mistakes, 0);
    EXPECT_EQ(plain->firstLevel, 0);
    EXPECT_FALSE(plain->seed);
}

TEST(AutoplayOptionsTest, NoAutoplayIsNoErrorButBadValuesAre) {
    std::string error = "unset";
    EXPECT_FALSE(parse({"--headless"}, &error));
    // Starting from "unset", the empty string proves that the parser clears the error itself.
    EXPECT_EQ(error, "");
    const std::vector<std::vector<const char*>> bad{
        {"--autoplay"},
        {"--autoplay", "0"},
        {"--autoplay", "3x"},
        {"--autoplay", "2", "--mistakes", "1.5"},
        {"--autoplay", "2", "--mistakes", "-0.1"},
        {"--autoplay", "2", "--seed", "-3"},
        {"--mistakes", "0.5"},
        {"--autoplay", "2", "--level", "-1"},
        {"--autoplay", "2", "--level"},
        {"--autoplay-minigame"},
        {"--autoplay-minigame", ""},
    };
    for (const auto& args : bad) {
        // Emptied for each case, so that a message left by the one before cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(parse(args, &error)) << args.size();
        EXPECT_FALSE(error.empty()) << args.back();
    }
}

TEST(AutoplayOptionsTest, TheMonkeyTakesTheAutoplaysPlace) {
    auto o = parse({"--headless", "--monkey", "7", "--seed", "3"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->monkey);
    EXPECT_EQ(o->levels, 7);
    EXPECT_EQ(o->seed, 3u);
    EXPECT_FALSE(parse({"--autoplay", "1"})->monkey);
    std::string error;
    EXPECT_FALSE(parse({"--monkey", "0"}, &error));
    EXPECT_NE(error.find("--monkey"), std::string::npos) << error;
    EXPECT_FALSE(parse({"--monkey", "2", "--autoplay", "2"}, &error));
    EXPECT_NE(error.find("one at a time"), std::string::npos) << error;
}
