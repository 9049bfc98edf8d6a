#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

// Holds which child is playing. A profile is only an id (0 to 3); every stored key carries it, and -1
// stands for a device on which no profile was ever chosen.
class UsersController : public platform::Component {
public:
    static inline platform::Ref<UsersController> Instance;
    static constexpr int kProfileCount = 4;

    // One picture per profile id; set by the scene.
    std::vector<std::string> ProfileSprites;
    // -1 until known.
    int currentProfileId = -1;

    // The cached id, else the one chosen last (-1 while none was ever chosen).
    int CurrentProfileId();
    // Caches the id and stores it as the profile chosen last.
    void CurrentProfileId(int profileId);
    // The current profile's picture; empty while no profile was chosen or it has none.
    std::string CurrentProfileSprite();

    // The current profile of the running game, -1 without a users controller in the scene.
    static int current();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A stored id that does not exist is said once, though "none" is read again and again.
    bool mWarned = false;
};
