#pragma once
#include "platform/KeyValueStore.h"
#include "progress/UserInfo.h"
#include "support/TestWorld.h"

namespace testing_support {

// A test world with the progress keeper in the scene, on an empty store of its own.
class ProgressWorld : public TestWorld {
public:
    explicit ProgressWorld(uint64_t seed = 1) : TestWorld(seed) {
        // The chosen profile is the game's own, not the engine's: each world starts with none.
        UserInfo::SetCurrentProfileId(-1);
        auto* holder = scene().createObject("UserInfo");
        userInfo = holder->AddComponent<UserInfo>();
    }
    ~ProgressWorld() { UserInfo::SetCurrentProfileId(-1); }

    UserInfo* userInfo = nullptr;
};

} // namespace testing_support
