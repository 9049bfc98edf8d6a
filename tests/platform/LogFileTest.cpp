#include "platform/LogFile.h"

#include "support/ScratchDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

using platform::Log;
using platform::LogFile;
namespace fs = std::filesystem;

namespace {
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

// Every line the log is sent reaches the file, with its level, and the lines in memory stay as they were.
TEST(LogFile, TheLogSendsEveryLineToTheFile) {
    ScratchDir dir;
    {
        LogFile file(dir.file("alifba.log"));
        ASSERT_TRUE(file.isOpen());
        Log::clear();
        Log::setSink([&file](Log::Level level, std::string_view text) { file.write(level, text); });
        Log::info("Loaded Time: 0.5");
        Log::warning("Level server asked for");
        Log::error("Sound is missing - 'x'");
        Log::setSink(nullptr);
        Log::info("after the sink is gone");
    }
    const std::string text = slurp(dir.file("alifba.log"));
    EXPECT_NE(text.find(" Loaded Time: 0.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" warning: Level server asked for\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" error: Sound is missing - 'x'\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after the sink"), std::string::npos);
    EXPECT_EQ(Log::lines().size(), 4u);

    // A new run appends.
    LogFile again(dir.file("alifba.log"));
    again.write(Log::Level::Info, "second run");
    EXPECT_NE(slurp(dir.file("alifba.log")).find("Loaded Time: 0.5"), std::string::npos);
}

// The file stays bounded: past its size it becomes alifba.log.1, replacing the older one; a runaway
// line is cut; a file that cannot be written is given up without stopping the game.
TEST(LogFile, RotatesAtItsSizeAndCutsRunawayLines) {
    ScratchDir dir;
    const std::string path = dir.file("alifba.log");
    {
        LogFile file(path, 1000);
        for (int i = 0; i < 100; ++i)
            file.write(Log::Level::Info, "line " + std::to_string(i));
    }
    EXPECT_LE(fs::file_size(path), 1000u);
    EXPECT_LE(fs::file_size(path + ".1"), 1000u);
    EXPECT_FALSE(fs::exists(path + ".2"));
    EXPECT_NE(slurp(path).find(" line 99\n"), std::string::npos);
    EXPECT_EQ(slurp(path + ".1").find(" line 0\n"), std::string::npos) << "the oldest lines are gone";

    {
        LogFile file(path);
        // The limit falls inside a two-byte letter: the cut keeps whole letters only.
        std::string runaway = "x";
        for (size_t i = 0; i < LogFile::kMaxLineBytes / 2; ++i)
            runaway += "\u0628";
        file.write(Log::Level::Info, runaway);
    }
    const std::string last = slurp(path);
    const size_t from = last.rfind(" x") + 2, to = last.find(" [cut]\n", from);
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ((to - from) % 2, 0u) << "half a letter was kept";
    EXPECT_LT(to - from, LogFile::kMaxLineBytes);

    LogFile nowhere(dir.file("no/such/folder/alifba.log"));
    EXPECT_FALSE(nowhere.isOpen());
    nowhere.write(Log::Level::Error, "goes nowhere");
}
