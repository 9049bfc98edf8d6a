#include "scene/ScreenScenes.h"

#include "minigames/MiniGameBubble.h"
#include "minigames/MiniGameController.h"
#include "minigames/UIMiniGame.h"
#include "monsters/MonsterBar.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "scene/MiniGameRegistry.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "screens/InteractiveButton.h"
#include "screens/UIController.h"
#include "screens/UIScreenTransitionEffect.h"
#include "services/PanelMusicController.h"
#include "widgets/UIPopInOut.h"
#include "widgets/UIPopupPanel.h"

#include <array>
#include <functional>

using platform::GameObject;
using platform::Vec2;

namespace {
constexpr const char* kUI = "Sprites/UI/";
// The main camera shows 10 world units of height over the 800 of the canvas.
constexpr float kPixelsPerUnit = 80;
constexpr Vec2 kGrowGaugeAt{40, 310};

std::string ui(const std::string& name) {
    return kUI + name;
}

// The thought bubble over the monster in front; a tap on it picks the monster.
void statusBubble(GameObject& panel, UIMiniGame& screen) {
    GameObject* bubble = SceneWidgets::widget(panel, "StatusBubble", {230, 90}, {300, 225});
    auto* cloud = bubble->AddComponent<platform::Image>();
    cloud->sprite = ui("thought_bubble_left");
    bubble->AddComponent<MiniGameBubble>();
    bubble->SetActive(false);
    screen.StatusBubble = bubble;
    screen.StatusIcon = SceneWidgets::image(*bubble, "StatusIcon", ui("emotion_sad"), {10, 22}, {130, 130});
    screen.Icon_Angry = ui("emotion_angry");
    screen.Icon_Bored = ui("emotion_bored");
    screen.Icon_Sad = ui("emotion_sad");
    screen.Icon_Coming = ui("minigame_coming");
    screen.ComingSound = "Sounds/Effects/ComingSoon";
    // Wide, over the bubble's free area.
    screen.GrowIcon = SceneWidgets::image(*bubble, "GrowIcon", ui("minigame_grow"), {12, 20}, {208, 130});
    screen.GrowIcon->preserveAspect = true;
    screen.GrowIcon->gameObject()->SetActive(false);
    screen.GrowSound = "Sounds/Effects/PettingPat";
}

// The gauge of a monster still growing, where the monster choice before a level shows it; it pops up
// when such a monster is tapped.
void growGauge(GameObject& panel, UIMiniGame& screen) {
    std::array<platform::Image*, 3> levels{};
    platform::Slider* gauge = SceneWidgets::growthGauge(panel, kGrowGaugeAt, levels);
    gauge->gameObject()->AddComponent<UIPopInOut>();
    gauge->gameObject()->SetActive(false);
    screen.GrowGauge = gauge;
    for (size_t i = 0; i < levels.size(); ++i)
        screen.GrowGaugeLevels[i] = levels[i];
}

// The games that are built, switched off, over a dimmed screen the memory cards lie on.
void games(GameObject& panel, MiniGameController& host) {
    GameObject* holder = SceneWidgets::widget(panel, "Games", {}, {1280, 800});
    auto* gray =
        SceneWidgets::widget(*holder, "GrayOutBackground", {}, {4000, 4000})->AddComponent<platform::Image>();
    gray->color = {0.1f, 0.06f, 0.16f, 0.55f};
    gray->gameObject()->SetActive(false);
    host.GrayOutBackground = gray->gameObject();
    MiniGameRegistry::install(host, *holder);
}
} // namespace

// In the world under the monsters, as the levels' backgrounds are.
void ScreenScenes::registerMiniGamesBackground() {
    platform::Resources::registerTemplate("Gameplay/Background/BG_Collection", [](GameObject& root) {
        auto* picture = root.AddComponent<platform::SpriteRenderer>();
        picture->sprite = "Sprites/Backgrounds/bg_collection";
        picture->size = {1280 / kPixelsPerUnit, 800 / kPixelsPerUnit};
        picture->sortingOrder = -10;
    });
}

GameObject* ScreenScenes::miniGames(GameObject& canvas) {
    platform::Scene& scene = *canvas.scene();
    auto* host = scene.createObject("MiniGameController")->AddComponent<MiniGameController>();

    GameObject* panel = SceneWidgets::widget(canvas, "MiniGamePopup", {}, {1280, 800});
    panel->SetActive(false);
    SceneWidgets::layer(*panel, SceneWidgets::kScreenLayer);
    panel->AddComponent<PanelMusicController>()->music = platform::AudioClip::loadStream(music_tracks::kMap);
    auto* screen = panel->AddComponent<UIMiniGame>();
    if (GameObject* bar = scene.Find("MonsterBar", true))
        screen->monsterBar = bar->GetComponent<MonsterBar>();

    // The whole screen takes the drags and the tap on the monster; the buttons lie over it.
    SceneWidgets::widget(*panel, "Touch Area", {}, {4000, 4000})->AddComponent<platform::Image>()->color =
        platform::Color::clear();
    statusBubble(*panel, *screen);
    growGauge(*panel, *screen);

    // The buttons pop in with the screen; the back button pops away when the game is won.
    GameObject* window = SceneWidgets::widget(*panel, "Window", {}, {1280, 800});
    SceneWidgets::widget(*window, "Background", {}, {1, 1});
    SceneWidgets::widget(*window, "Frame", {}, {1, 1});
    window->AddComponent<UIPopupPanel>();
    auto ref = platform::Ref<UIMiniGame>(screen);
    screen->ButtonBack = SceneWidgets::button(*window, "Button - Back", ui("button_back"), {-545, 305}, [] {
                             if (auto* flow = UIController::Instance.get()) flow->ShowMapPanel();
                         })->gameObject();
    screen->ButtonPrevious = SceneWidgets::pictureButton(*window, "Button - Previous", ui("arrow_left"),
                                                         {-520, 0}, {160, 200}, [ref] {
                                                             if (ref) ref->PreviousMonsterClick();
                                                         });
    screen->ButtonNext =
        SceneWidgets::pictureButton(*window, "Button - Next", ui("arrow_right"), {520, 0}, {160, 200}, [ref] {
            if (ref) ref->NextMonsterClick();
        });
    // For developers only: the monster in front becomes ready.
    screen->CheatButton =
        SceneWidgets::button(*window, "Button - Cheat", ui("button_round_blank"), {545, 305}, [ref] {
            if (ref) ref->SetMonsterReady();
        })->gameObject();

    games(*panel, *host);
    screen->PanelEndGame = ScreenScenes::miniGameEnd(*panel);
    return panel;
}

GameObject* ScreenScenes::transition(GameObject& canvas) {
    // The cover grows and shrinks, so its layer is a frame that stays at scale 1.
    GameObject* frame = SceneWidgets::widget(canvas, "Cover Layer", {}, {1280, 800});
    SceneWidgets::layer(*frame, SceneWidgets::kCoverLayer);
    GameObject* effect = SceneWidgets::widget(*frame, "ScreenTransitionEffect", {}, {1600, 1000});
    effect->SetActive(false);
    auto* cover = effect->AddComponent<platform::Image>();
    cover->sprite = UIScreenTransitionEffect::kCoverSprite;
    effect->AddComponent<UIScreenTransitionEffect>();
    return effect;
}
