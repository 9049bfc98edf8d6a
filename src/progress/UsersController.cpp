/*
 * Answers which profile is in use. The id is kept in memory and backed by UserInfo, which stores
 * it; UserInfo in turn asks current() when it builds its keys, so the two depend on each other at
 * run time.
 */
#include "progress/UsersController.h"

#include "platform/Log.h"
#include "progress/UserInfo.h"

#include <algorithm>

void UsersController::Awake() {
    Instance = this;
}

void UsersController::Start() {
    CurrentProfileId();
}

void UsersController::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

int UsersController::CurrentProfileId() {
    if (currentProfileId != -1) return currentProfileId;
    auto* info = UserInfo::Instance.get();
    // Not cached, so a later call can still find the stored id once UserInfo is awake.
    if (!info) return -1;
    int stored = info->GetLastProfileId();
    // A stored id outside the four profiles reads as the nearest one there is, said once.
    int clamped = std::clamp(stored, -1, kProfileCount - 1);
    if (clamped != stored && !mWarned) {
        mWarned = true;
        platform::Log::warning("Stored profile " + std::to_string(stored) + " does not exist, using " +
                               std::to_string(clamped));
    }
    // A stored 7 becomes 3 and a stored -4 becomes -1; only the member gets the corrected id, the
    // store keeps its value.
    currentProfileId = clamped;
    return currentProfileId;
}

void UsersController::CurrentProfileId(int profileId) {
    currentProfileId = profileId;
    if (auto* info = UserInfo::Instance.get()) info->SetLastProfileId(profileId);
}

std::string UsersController::CurrentProfileSprite() {
    int id = CurrentProfileId();
    if (id < 0 || id >= static_cast<int>(ProfileSprites.size())) return {};
    return ProfileSprites[static_cast<size_t>(id)];
}

int UsersController::current() {
    auto* users = Instance.get();
    return users ? users->CurrentProfileId() : -1;
}
