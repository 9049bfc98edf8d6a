#include "scene/ScreenScenes.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scene/CelebrationTemplate.h"
#include "scene/SceneWidgets.h"
#include "screens/UIDiscoverNewMonsterController.h"
#include "screens/UILoadingIndicator.h"
#include "widgets/UICircularParticleSystem.h"

using platform::GameObject;
using platform::Vec2;

namespace {
constexpr const char* kUI = "Sprites/UI/";
// Drawn under the monster figure, which stands in the world at sorting orders 0 to 2; the button over it.
constexpr int kBackLayer = -5;
// The figure is made under a holder this big, so even a first-stage monster fills the middle.
constexpr float kFigureScale = 2.4f;
// The middle of the monster and the top of the stage it stands on, on the canvas.
constexpr Vec2 kMonsterMiddle{0, 40};
constexpr Vec2 kStage{0, -165};

std::string ui(const std::string& name) {
    return kUI + name;
}
} // namespace

GameObject* ScreenScenes::discover(GameObject& canvas) {
    GameObject* panel = SceneWidgets::widget(canvas, "DiscoverNewFriendsPanel", {}, {1280, 800});
    panel->SetActive(false);
    SceneWidgets::layer(*panel, kBackLayer);
    auto* controller = panel->AddComponent<UIDiscoverNewMonsterController>();
    controller->MonsterDiscoveredSound = "Sounds/Effects/MonsterDiscovered";
    controller->NewFriendVoice = "Sounds/Voice/Instructions/NewFriend";
    GameObject* holder = canvas.scene()->createObject("Discover - First Holder");
    holder->transform.localScale = {kFigureScale, kFigureScale, 1};
    controller->FirstHolder = holder;

    // Behind the monster: the sunny burst, rays turning slowly, a glow, confetti and the stage.
    SceneWidgets::image(*panel, "Background", ui("discover_back"), {}, {1280, 800})->preserveAspect = false;
    auto* rays = SceneWidgets::image(*panel, "Rays", ui("discover_rays"), kMonsterMiddle, {1600, 1600});
    auto* turn = rays->gameObject()->AddComponent<UILoadingIndicator>();
    turn->waitsForLevels = false;
    turn->speed = 10;
    SceneWidgets::image(*panel, "Glow", ui("discover_glow"), kMonsterMiddle, {620, 620});
    GameObject* confetti = SceneWidgets::widget(*panel, "Particles", kMonsterMiddle, {10, 10});
    confetti->AddComponent<UICircularParticleSystem>()->particle = CelebrationTemplate::kPath;
    SceneWidgets::image(*panel, "Stage", ui("discover_stage"), kStage, {640, 220});

    // Over the monster: one big OK.
    GameObject* front = SceneWidgets::widget(*panel, "Front", {}, {1280, 800});
    SceneWidgets::layer(*front, SceneWidgets::kScreenLayer);
    auto ref = platform::Ref<UIDiscoverNewMonsterController>(controller);
    SceneWidgets::button(
        *front, "Button - Ok", ui("button_ok"), {470, -250},
        [ref] {
            if (ref) ref->OkClick();
        },
        210);
    return panel;
}
