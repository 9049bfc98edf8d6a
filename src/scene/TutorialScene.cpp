#include "scene/TutorialScene.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "tutorial/TutorialController.h"
#include "widgets/UIPopInOut.h"

void TutorialScene::build(platform::GameObject& canvas, platform::GameObject& gamePanel,
                          TutorialController& tutorial) {
    tutorial.PanelTutorial = SceneWidgets::widget(gamePanel, kPanelName, {}, {1280, 800});

    platform::GameObject* layer = SceneWidgets::widget(canvas, "Tutorial Layer", {}, {1280, 800});
    SceneWidgets::layer(*layer, kHandLayer);
    auto* hand = SceneWidgets::image(*layer, kHandName, "Sprites/UI/hand_pointer", {}, {140, 140});
    // The fingertip, not the picture's middle, is where the hand points.
    hand->transform().pivot = {62.f / 256, 1 - 44.f / 256};
    platform::GameObject* handObject = hand->gameObject();
    // The hand pops in wherever it is shown, and pops away at the monster before it fetches the stones.
    handObject->AddComponent<UIPopInOut>();
    // Shown while the hand rests on a point: waves around the fingertip.
    auto* ring = SceneWidgets::image(*handObject, "Tap Ring", "Sprites/UI/hand_tap_ring", {}, {90, 90});
    ring->gameObject()->AddComponent<UIPopInOut>();
    ring->gameObject()->SetActive(false);
    handObject->SetActive(false);
    tutorial.tutorialHandImage = handObject;
}
