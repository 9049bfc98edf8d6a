#include "platform/DataFolder.h"
#include "platform/Log.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The game's log is kept in memory for the tests to read; ALIFBA_TEST_LOG=1 echoes it too.
    platform::Log::setEcho(std::getenv("ALIFBA_TEST_LOG") != nullptr);
    // Nothing a test does may touch the real player's progress.
    auto data = std::filesystem::temp_directory_path() / ("alifba-test-data-" + std::to_string(::getpid()));
    platform::setDataFolderOverride(data.string());
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return result;
}
