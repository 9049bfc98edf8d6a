#pragma once
#include "platform/KeyValueStore.h"
#include "platform/Resources.h"
#include "progress/UserInfo.h"
#include "support/ScratchDir.h"
#include "support/TestWorld.h"

#include <memory>

namespace testing_support {

// A test world with an empty progress store of its own and the progress keeper in the scene.
class ProgressWorld : public TestWorld {
public:
    explicit ProgressWorld(uint64_t seed = 1) : TestWorld(seed) {
        platform::KeyValueStore::setInstance(
            std::make_unique<platform::KeyValueStore>(mDir.file("progress.sqlite")));
        // Monster assets carry progress; a cached one from another test would carry that test's values.
        platform::Resources::clearCache();
        UserInfo::SetCurrentProfileId(-1);
        auto* holder = scene().createObject("UserInfo");
        userInfo = holder->AddComponent<UserInfo>();
    }
    ~ProgressWorld() {
        scene().clear();
        platform::Resources::clearCache();
        platform::KeyValueStore::setInstance(nullptr);
        UserInfo::SetCurrentProfileId(-1);
    }
    platform::KeyValueStore& store() { return platform::KeyValueStore::instance(); }

    UserInfo* userInfo = nullptr;

private:
    ScratchDir mDir;
};

} // namespace testing_support
