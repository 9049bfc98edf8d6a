/*
 * Makes one scratch root while the listener is built and moves the data folder to a numbered
 * subfolder of it around each test. The user's folder is read in the constructor, before an
 * override is set, which is what lets safe() compare the two. Cleanup goes through error codes, so
 * a failed removal does not throw.
 */
#include "support/ScratchDataFolders.h"

#include "platform/DataFolder.h"
#include "platform/EngineContext.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

fs::path normal(const std::string& path) {
    // Links in the part of the path that exists are resolved, so a linked TMPDIR cannot hide that
    // it lies in the user's folder.
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(path), ec);
    return (ec ? fs::absolute(path) : p).lexically_normal();
}

// `inner` is `outer` or a folder somewhere below it.
bool within(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    // Whole path components are compared, so /a/bc is not within /a/b.
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue; // a trailing slash
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

} // namespace

ScratchDataFolders::ScratchDataFolders() : mUserFolder(platform::userDataFolder()) {
    std::string pattern = (fs::temp_directory_path() / "alifba-test-data-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch data folder");
    mRoot = pattern;
}

ScratchDataFolders::~ScratchDataFolders() {
    std::error_code ec;
    fs::remove_all(mRoot, ec);
}

bool ScratchDataFolders::safe(std::string& why) const {
    if (!within(normal(mRoot), normal(mUserFolder))) return true;
    why = "the scratch data folder " + mRoot + " lies in the user's own data folder " + mUserFolder +
          "; point TMPDIR elsewhere";
    return false;
}

void ScratchDataFolders::OnTestStart(const ::testing::TestInfo&) {
    mCurrent = mRoot + "/test-" + std::to_string(++mCount);
    std::error_code ec;
    fs::create_directories(mCurrent, ec);
    setenv("XDG_DATA_HOME", mCurrent.c_str(), 1);
    platform::setDataFolderOverride(mCurrent + "/alifba");
    // Comes after the override, so state built from here on finds the new folder.
    platform::EngineContext::resetDetached();
}

void ScratchDataFolders::OnTestEnd(const ::testing::TestInfo&) {
    // Closes a store a test opened with no engine before its folder goes.
    platform::EngineContext::resetDetached();
    std::error_code ec;
    fs::remove_all(mCurrent, ec);
}
