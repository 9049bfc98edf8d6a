#pragma once
#include "platform/KeyValueStore.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "support/TestWorld.h"

namespace testing_support {

// A test world with the progress keeper and the profile holder in the scene, on an empty store of its
// own.
class ProgressWorld : public TestWorld {
public:
    explicit ProgressWorld(uint64_t seed = 1) : TestWorld(seed) {
        auto* holder = scene().createObject("UserInfo");
        userInfo = holder->AddComponent<UserInfo>();
        users = holder->AddComponent<UsersController>();
    }

    // Plays as this profile from now on, without storing it as the one chosen last.
    static void useProfile(int profileId) {
        if (auto* holder = UsersController::Instance.get()) holder->currentProfileId = profileId;
    }

    UserInfo* userInfo = nullptr;
    UsersController* users = nullptr;
};

} // namespace testing_support
