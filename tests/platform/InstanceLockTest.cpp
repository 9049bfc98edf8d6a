#include "platform/InstanceLock.h"

#include "support/ScratchDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

using platform::InstanceLock;

// The first copy takes the lock and says who it is; a second one on the same folder finds it held and
// by whom; once the first is gone the folder is free again. (The lock is the system's on an open file,
// so two locks in one process stand for two copies.)
TEST(InstanceLock, OneCopyPerDataFolder) {
    ScratchDir data;
    auto first = std::make_unique<InstanceLock>(data.path());
    ASSERT_TRUE(first->held());
    {
        InstanceLock second(data.path());
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.heldByAnother());
        EXPECT_EQ(second.holder(), long(getpid()));

        ScratchDir other;
        EXPECT_TRUE(InstanceLock(other.path()).held()) << "another data folder is another game";
    }
    first.reset();
    EXPECT_TRUE(InstanceLock(data.path()).held());
}

// What a crashed or killed copy leaves behind: its lock file with its process number, but no lock. The
// next copy takes it over and writes its own number. A folder where no lock can be made (here: below a
// file) holds no one back.
TEST(InstanceLock, ALeftoverLockFileIsTakenOverAndNoLockLetsThePlayGoOn) {
    ScratchDir data;
    std::ofstream(data.file("alifba.lock")) << "999999\n";
    InstanceLock next(data.path());
    EXPECT_TRUE(next.held());
    std::string holder;
    std::ifstream(data.file("alifba.lock")) >> holder;
    EXPECT_EQ(holder, std::to_string(getpid()));

    std::ofstream(data.file("plain-file")) << "x";
    InstanceLock none(data.file("plain-file") + "/alifba");
    EXPECT_FALSE(none.held());
    EXPECT_FALSE(none.heldByAnother());
}
