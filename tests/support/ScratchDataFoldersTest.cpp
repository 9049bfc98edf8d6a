/*
 * Checks the scratch folders from inside, through the folder this process was given, and from
 * outside, by starting the test binary again under a chosen environment. main() tests the folder
 * before it runs or lists tests, so --gtest_list_tests is enough to reach the refusal and its exit
 * status 2.
 */
#include "platform/DataFolder.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

// Runs this very test binary, listing its tests only, with the environment given; returns its exit
// status and what it printed.
int runSelf(const std::string& env, std::string& output) {
    // Resolved here, because in the child /proc/self/exe would name another program.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "env " + env + " " + self + " --gtest_list_tests 2>&1";
    output.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(ScratchDataFolders, EveryTestWritesToAFolderOfItsOwnWhichChildProcessesShare) {
    const std::string folder = platform::dataFolder();
    EXPECT_NE(folder.find("alifba-test-data-"), std::string::npos) << folder;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(xdg, nullptr);
    EXPECT_EQ(std::string(xdg) + "/alifba", folder) << "a game the test starts uses the same folder";
}

TEST(ScratchDataFolders, TheTestsRefuseToStartOnTheUsersOwnDataFolder) {
    ScratchDir dir;
    const std::string user = dir.file("xdg");
    std::filesystem::create_directories(user + "/alifba/tmp");
    std::string output;
    EXPECT_EQ(runSelf("XDG_DATA_HOME=" + user + " TMPDIR=" + user + "/alifba/tmp", output), 2) << output;
    EXPECT_NE(output.find("refuse to start"), std::string::npos) << output;
    // The counterpart: the same user folder, but a temporary folder above it instead of inside it,
    // so the start is allowed.
    EXPECT_EQ(runSelf("XDG_DATA_HOME=" + user + " TMPDIR=" + dir.path(), output), 0) << output;
}
