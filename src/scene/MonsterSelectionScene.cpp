/*
 * Builds the screen where a child chooses a monster, in two halves: a carousel object in the world
 * and a canvas panel of controls over it. The panel's selection component is given the carousel,
 * and the arrow and ok buttons call that component, while the back button goes to the screen flow.
 * The growth gauge is drawn among the buttons but belongs to the carousel's bar.
 */
#include "scene/ScreenScenes.h"

#include "monsters/MonsterBar.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "screens/InteractiveButton.h"
#include "screens/UIController.h"
#include "selection/MonsterSelectionTouchController.h"
#include "selection/UIMonsterSelection.h"
#include "services/PanelMusicController.h"
#include "widgets/UIPopupPanel.h"

#include <functional>

using platform::GameObject;
using platform::Vec2;

namespace {
// growthGauge returns the slider and fills the array with the three level pictures, so it has to
// run before they are copied to the bar.
void addGauge(GameObject& window, MonsterBar& bar) {
    std::array<platform::Image*, 3> levels{};
    bar.MonsterGageSlider = SceneWidgets::growthGauge(window, {40, 310}, levels);
    bar.Icon_gage_1 = levels[0];
    bar.Icon_gage_2 = levels[1];
    bar.Icon_gage_3 = levels[2];
}
} // namespace

GameObject* ScreenScenes::monsterSelection(GameObject& canvas) {
    // The carousel stands in the world, under the screen's buttons: its figures are the real monsters.
    GameObject* barObject = canvas.scene()->createObject("MonsterBar");
    // The child is created before MonsterBar is added, so it is already there when the component
    // starts.
    barObject->createChild("Content");
    auto* bar = barObject->AddComponent<MonsterBar>();

    GameObject* panel = SceneWidgets::widget(canvas, "MonsterSelectionPanel", {}, {1280, 800});
    // Switched off before its components are added, so that they do not wake while their fields
    // are still being set.
    panel->SetActive(false);
    SceneWidgets::layer(*panel, SceneWidgets::kScreenLayer);
    panel->AddComponent<PanelMusicController>()->music = platform::AudioClip::loadStream(music_tracks::kMap);
    auto* selection = panel->AddComponent<UIMonsterSelection>();
    selection->monsterBar = bar;
    selection->InstructionSound = "Sounds/Voice/Instructions/ChooseMonster";

    // The whole screen takes the drags and the tap on the monster; the buttons lie over it.
    GameObject* touch = SceneWidgets::widget(*panel, "Touch Area", {}, {4000, 4000});
    // A clear image draws nothing but still gives the touches something to hit. At 4000 units
    // square it reaches far past the 1280 by 800 canvas, and it is created before the window so
    // that the buttons lie on top.
    touch->AddComponent<platform::Image>()->color = platform::Color::clear();
    selection->TouchController = touch->AddComponent<MonsterSelectionTouchController>();

    // The buttons pop in and out; the panel stays on until the game replaces it.
    GameObject* window = SceneWidgets::widget(*panel, "Window", {}, {1280, 800});
    // Two tiny widgets without pictures take the window's first two child places, so the buttons
    // come after them.
    SceneWidgets::widget(*window, "Background", {}, {1, 1});
    SceneWidgets::widget(*window, "Frame", {}, {1, 1});
    window->AddComponent<UIPopupPanel>();
    // The callbacks hold the plain pointer, because the buttons sit under the same panel object
    // that owns the selection component.
    selection->ButtonPrevious =
        SceneWidgets::pictureButton(*window, "Button - Previous", "Sprites/UI/arrow_left", {-520, 0},
                                    {160, 200}, [selection] { selection->PreviousMonsterClick(); });
    selection->ButtonNext =
        SceneWidgets::pictureButton(*window, "Button - Next", "Sprites/UI/arrow_right", {520, 0}, {160, 200},
                                    [selection] { selection->NextMonsterClick(); });
    SceneWidgets::pictureButton(*window, "Button - Ok", "Sprites/UI/button_select", {440, -300}, {320, 140},
                                [selection] { selection->Done(); });
    SceneWidgets::pictureButton(*window, "Button - Back", "Sprites/UI/button_back", {-545, 305}, {150, 150},
                                [] {
                                    if (auto* flow = UIController::Instance.get()) flow->MapClick();
                                });
    // The gauge goes under the window rather than the world object, so it belongs to the same
    // popup as the buttons.
    addGauge(*window, *bar);
    return panel;
}
