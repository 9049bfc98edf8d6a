/*
 * Checks which folder holds the game's data: an override comes first, then XDG_DATA_HOME if it is
 * an absolute path, then a place under HOME. The environment and the override belong to the whole
 * process, so the test puts both back.
 */
#include "platform/DataFolder.h"

#include "platform/AnalyticsClient.h"
#include "platform/KeyValueStore.h"
#include "support/ScratchDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Sets an environment variable for the length of a test, then puts back what was there.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may no longer hold after setenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Not copied, so the name must outlive this object, as the literals used here do.
    const char* name_;
    // Empty when the variable was not set at all; the destructor then unsets it again.
    std::optional<std::string> old_;
};

} // namespace

TEST(DataFolder, OverrideThenXdgThenHome) {
    ScratchDir dir;
    const std::string home = dir.file("home");
    EnvVar homeVar("HOME", home.c_str());
    {
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(platform::dataFolder(), home + "/.local/share/alifba");
    }
    {
        EnvVar xdg("XDG_DATA_HOME", "relative/is/invalid");
        EXPECT_EQ(platform::dataFolder(), home + "/.local/share/alifba");
    }
    EnvVar xdg("XDG_DATA_HOME", dir.file("xdg").c_str());
    EXPECT_EQ(platform::dataFolder(), dir.file("xdg") + "/alifba");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("xdg") + "/alifba"));

    platform::setDataFolderOverride(dir.file("tests/data"));
    EXPECT_EQ(platform::dataFolder(), dir.file("tests/data"));
    EXPECT_EQ(platform::KeyValueStore::defaultPath(), dir.file("tests/data/progress.sqlite"));
    EXPECT_EQ(platform::AnalyticsClient::defaultPath(), dir.file("tests/data/analytics.jsonl"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("tests/data")));
    platform::setDataFolderOverride("");
    EXPECT_EQ(platform::dataFolder(), dir.file("xdg") + "/alifba");
}
