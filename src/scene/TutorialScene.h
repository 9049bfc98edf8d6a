#pragma once
#include "scene/SceneWidgets.h"

class TutorialController;
namespace platform {
class GameObject;
}

// The tutorial's pieces: the panel inside the game panel that holds the ghost stones, and the pointing
// hand on a layer of its own, over the monster and the screens and under the popups (a popup's button is
// pointed at from inside the popup).
class TutorialScene {
public:
    static constexpr int kHandLayer = SceneWidgets::kScreenLayer + 5;
    static constexpr const char* kPanelName = "PanelTutorial";
    static constexpr const char* kHandName = "Tutorial Hand";

    // Call after the stones' and the monster's panels, so the ghosts are drawn over them.
    static void build(platform::GameObject& canvas, platform::GameObject& gamePanel,
                      TutorialController& tutorial);
};
