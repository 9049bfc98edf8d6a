#pragma once
#include <gtest/gtest.h>

#include <string>

// Gives every test a data folder of its own under one scratch folder, so that no test sees what another
// stored and none writes to the player's real progress. The folder is both the game's data folder in this
// process and, through XDG_DATA_HOME, the one of every game or tool a test starts. Between tests the
// facades' detached state is dropped too.
class ScratchDataFolders : public ::testing::EmptyTestEventListener {
public:
    ScratchDataFolders();
    ~ScratchDataFolders() override;

    // False, with the reason, when the scratch folder would be (or lie inside) the user's own data folder.
    bool safe(std::string& why) const;

    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

private:
    std::string mUserFolder;
    std::string mRoot;
    std::string mCurrent;
    int mCount = 0;
};
