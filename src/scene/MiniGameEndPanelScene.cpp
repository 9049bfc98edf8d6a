#include "scene/ScreenScenes.h"

#include "minigames/UIMiniGameEndController.h"
#include "platform/GameObject.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "screens/UIController.h"

#include <array>

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {
// The iris of the level end: a ring with a round hole over the monster, edged by plain bands of its
// outer colour out to where no screen reaches, so it covers the screen at any scale it zooms through.
const Color kIrisEdge = Color::rgb255(0x2b, 0x1d, 0x3f);
constexpr float kIrisSize = 1400;
// The hole's middle, where the monster stands once the camera has zoomed onto it.
constexpr Vec2 kHole{0, 55};

void iris(GameObject& panel) {
    auto* picture =
        SceneWidgets::widget(panel, "Iris", {}, {kIrisSize, kIrisSize})->AddComponent<platform::Image>();
    picture->sprite = "Sprites/UI/levelend_win_screen";
    const float band = 1400;
    const float reach = kIrisSize / 2 + band / 2;
    const std::array<std::pair<Vec2, Vec2>, 4> bands = {{{{0, reach}, {kIrisSize + 2 * band, band}},
                                                         {{0, -reach}, {kIrisSize + 2 * band, band}},
                                                         {{-reach, 0}, {band, kIrisSize}},
                                                         {{reach, 0}, {band, kIrisSize}}}};
    for (size_t i = 0; i < bands.size(); ++i)
        SceneWidgets::widget(*picture->gameObject(), "Edge " + std::to_string(i + 1), bands[i].first,
                             bands[i].second)
            ->AddComponent<platform::Image>()
            ->color = kIrisEdge;
}

// Sparkles that ring the monster, flying out of a circle around it.
GameObject* sparkles(GameObject& panel) {
    GameObject* holder = SceneWidgets::widget(panel, "Particles", kHole, {10, 10});
    auto* ring = holder->AddComponent<platform::ParticleSystem>();
    ring->duration = 2;
    ring->emissionRate = 18;
    ring->bursts = {{0, 36}};
    ring->startSpeed = {60, 160};
    ring->startSize = {18, 38};
    ring->startLifetime = {1.0f, 2.0f};
    ring->startColor = {Color::rgb255(255, 226, 110), Color::rgb255(140, 220, 255)};
    ring->emitRadius = 250;
    ring->fadeOut = true;
    ring->sprite = "Sprites/Particles/particle_sparkle";
    holder->SetActive(false);
    return holder;
}
} // namespace

GameObject* ScreenScenes::miniGameEnd(GameObject& screen) {
    GameObject* panel = SceneWidgets::widget(screen, "PanelEndGame", {}, {1280, 800});
    panel->SetActive(false);
    iris(*panel);
    auto* controller = panel->AddComponent<UIMiniGameEndController>();
    controller->particles = sparkles(*panel);
    controller->GameWonFanfare = music_tracks::kWonFanfare;
    controller->GameWinMusic = music_tracks::kGameWin;
    // The ribbon of the won game over the iris, where the level end shows its stars.
    SceneWidgets::image(*panel, "Victory", "Sprites/UI/minigame_victory", {0, 292}, {620, 230});
    controller->MapButton =
        SceneWidgets::button(*panel, "Button - Map", "Sprites/UI/button_map", {0, -320}, [] {
            if (auto* flow = UIController::Instance.get()) flow->ShowMapPanel();
        });
    return panel;
}
