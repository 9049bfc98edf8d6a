#include "scene/MapPanelScene.h"

#include "ambient/AmbientPieces.h"
#include "map/LevelButtonController.h"
#include "map/UIMapController.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "screens/UIController.h"
#include "services/PanelMusicController.h"

#include <cmath>
#include <string>

using platform::GameObject;
using platform::Vec2;

namespace {

constexpr float kWidth = 1280 * MapPanelScene::kArtScale;
constexpr float kSectionHeight = 1600 * MapPanelScene::kArtScale;
constexpr float kTopHeight = 800 * MapPanelScene::kArtScale;
// The first pin stands this far above the map's bottom edge.
constexpr float kFirstPin = 260;
// The road from the castle's gate ends this far above the top picture's bottom edge.
constexpr float kRoadEnd = 24 * MapPanelScene::kArtScale;
constexpr int kDotsBetweenPins = 3;
// Over the map, under its popups.
constexpr int kTrailOrder = SceneWidgets::kScreenLayer + 1;

// One pin: the stone, its number, three stars above and the lock of a level not yet open.
void addPin(GameObject& content, int index) {
    const std::string name = std::string(UIMapController::kPinPrefix) + std::to_string(index);
    const float i = static_cast<float>(index);
    auto* button = SceneWidgets::button(content, name, "Sprites/Map/pin_open",
                                        {MapPanelScene::pinX(i), MapPanelScene::pinY(i)}, nullptr, 170);
    // A locked pin is drawn grey under its lock.
    button->disabledColor = platform::Color::rgb255(150, 150, 165);
    GameObject* pin = button->gameObject();
    auto* level = pin->AddComponent<LevelButtonController>();
    // The pin picture is 200 wide drawn at 170: its stone's centre is 10 units under the middle.
    constexpr float k = 170.f / 200.f;
    level->StarEmpty = "Sprites/UI/star_empty";
    level->StarFill = "Sprites/UI/star_filled";
    auto star = [&](const char* starName, Vec2 at) {
        return SceneWidgets::image(*pin, starName, "Sprites/UI/star_filled", at * k, {50, 50});
    };
    level->StarImage1 = star("Star1", {-44, 66});
    level->StarImage2 = star("Star2", {0, 78});
    level->StarImage3 = star("Star3", {44, 66});
    level->LevelNumberText = SceneWidgets::label(*pin, "Number", "", Vec2{0, -12} * k, {80, 60}, 40);
    level->LevelNumberText->color = platform::Color::rgb255(0x5a, 0x3d, 0x7a);
    level->LockImage = SceneWidgets::image(*pin, "Lock", "Sprites/Map/lock", Vec2{0, 4} * k, {82, 82});
}

void addPathDots(GameObject& content, int index) {
    for (int d = 1; d <= kDotsBetweenPins; ++d) {
        const float t = static_cast<float>(index) + static_cast<float>(d) / (kDotsBetweenPins + 1);
        SceneWidgets::image(content, "Path " + std::to_string(index) + "." + std::to_string(d),
                            "Sprites/Map/path_dot", {MapPanelScene::pinX(t), MapPanelScene::pinY(t)},
                            {44, 44});
    }
}

} // namespace

float MapPanelScene::pinX(float index) {
    // Winding through the clear strip in the middle of the sections.
    return 210 * std::sin(index * 0.85f);
}

float MapPanelScene::pinY(float index) {
    return kFirstPin + kPinStep * index;
}

GameObject* MapPanelScene::build(GameObject& canvas, int levels) {
    GameObject* panel = SceneWidgets::widget(canvas, "MapPanel", {}, {kWidth, 1000});
    panel->SetActive(false);
    SceneWidgets::layer(*panel, SceneWidgets::kScreenLayer);
    panel->AddComponent<PanelMusicController>()->music = platform::AudioClip::loadStream(music_tracks::kMap);
    auto* scroll = panel->AddComponent<platform::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;

    const float lastPin = pinY(static_cast<float>(std::max(levels, 1) - 1));
    const float topBottom = lastPin + 200 - kRoadEnd;
    const float height = topBottom + kTopHeight;
    GameObject* content = SceneWidgets::widget(*panel, "Content", {}, {kWidth, height});
    content->transform.pivot = {0.5f, 0};
    content->transform.localPosition = {0, -500, 0};
    scroll->content = content;
    // The content takes the drags that scroll it; the pictures on it let them through.
    content->AddComponent<platform::Image>()->color = platform::Color::clear();
    for (int s = 0; static_cast<float>(s) * kSectionHeight < topBottom; ++s)
        SceneWidgets::image(*content, "Section " + std::to_string(s), "Sprites/Map/map_section",
                            {0, kSectionHeight * (static_cast<float>(s) + 0.5f)}, {kWidth, kSectionHeight})
            ->preserveAspect = false;
    SceneWidgets::image(*content, "Top", "Sprites/Map/map_top", {0, topBottom + kTopHeight / 2},
                        {kWidth, kTopHeight})
        ->preserveAspect = false;
    for (int i = 0; i + 1 < levels; ++i)
        addPathDots(*content, i);
    // The last pin's road runs up to the castle's gate.
    SceneWidgets::image(*content, "Path to the castle", "Sprites/Map/path_dot", {0, lastPin + 110}, {44, 44});
    for (int i = 0; i < levels; ++i)
        addPin(*content, i);
    // Clouds drift into the castle's sky.
    const float sky = topBottom + kTopHeight * 0.82f;
    AmbientPieces::cloud(*content, "Cloud 1", true, {-420, sky}, 250);
    AmbientPieces::cloud(*content, "Cloud 2", false, {430, sky + 40}, 170);

    auto* controller = panel->AddComponent<UIMapController>();
    controller->mapScroll = scroll;
    auto ref = platform::Ref<UIMapController>(controller);
    controller->btnCollection =
        SceneWidgets::button(*panel, "Button - Monsters", "Sprites/UI/button_monsters", {545, -305}, [ref] {
            if (ref) ref->OnSELClick();
        });
    SceneWidgets::button(*panel, "Button - Settings", "Sprites/UI/button_settings", {-545, 305}, [] {
        if (auto* f = UIController::Instance.get()) f->ShowPopup(f->SettingsPopup.get());
    });
    SceneWidgets::button(*panel, "Button - Home", "Sprites/UI/button_home", {-545, -305}, [] {
        if (auto* f = UIController::Instance.get()) f->ShowPanel(f->SplashPanel.get());
    });
    AmbientPieces::fingerTrail(*panel, kTrailOrder);
    return panel;
}
