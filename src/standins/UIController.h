#pragma once
// Stand-in for the screen flow: the game panel, the remaining-segments text and the level end popup.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>

class UIController : public platform::Component {
public:
    static inline platform::Ref<UIController> Instance;
    static inline bool DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS = false;
    // With the flag above: levels come from the development level server.
    static inline bool DEBUG_USU_ONLINE_XMLS = false;
    // Every monster counts as collected for every profile.
    static inline bool DEBUG_ADD_ALL_MONSTERS = false;
    void Awake() override { Instance = this; }

    platform::Ref<platform::GameObject> GamePanel;
    std::string PuzzleCountdown;
    int levelEndPopupShown = 0;
    void ShowLevelEndPopup() { ++levelEndPopupShown; }
};
