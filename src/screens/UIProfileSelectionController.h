#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class UIProfileSelectionButton;

// The profile selection popup: the child picks one of the four profiles; picking another child's
// profile asks for confirmation first, then the game switches over to it.
class UIProfileSelectionController : public platform::Component {
public:
    static inline platform::Ref<UIProfileSelectionController> Instance;

    // The voice prompt when the popup opens (a clip path).
    std::string TitleSound;
    std::vector<platform::Ref<UIProfileSelectionButton>> profiles;
    // Where to go once a profile is chosen; none means stay.
    platform::Ref<platform::GameObject> NextScreen;
    // For the next click only: choose without asking.
    bool skipConfirmationPopup = false;
    bool allowToSelectCurrentProfile = false;
    platform::Ref<UIProfileSelectionButton> currentButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateAllProfiles();
    void OnChangeProfile(UIProfileSelectionButton* button);
    void ChangeProfile();
};
