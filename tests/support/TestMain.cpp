#include "platform/Log.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The game's log is kept in memory for the tests to read; ALIFBA_TEST_LOG=1 echoes it too.
    platform::Log::setEcho(std::getenv("ALIFBA_TEST_LOG") != nullptr);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
