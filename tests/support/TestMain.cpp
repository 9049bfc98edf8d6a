#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SndfileDecoder.h"
#include "support/ScratchDataFolders.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The game's log is kept in memory for the tests to read; ALIFBA_TEST_LOG=1 echoes it too.
    platform::Log::setEcho(std::getenv("ALIFBA_TEST_LOG") != nullptr);
    // Sound files are read as the game reads them, whatever runs first.
    platform::installSndfile();
    ::testing::InitGoogleTest(&argc, argv);

    // Nothing a test does may touch the real player's progress.
    auto* folders = new ScratchDataFolders();
    std::string why;
    if (!folders->safe(why)) {
        std::fprintf(stderr, "alifba tests refuse to start: %s\n", why.c_str());
        delete folders;
        return 2;
    }
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(folders);
    int result = RUN_ALL_TESTS();
    listeners.Release(folders);
    delete folders;
    return result;
}
