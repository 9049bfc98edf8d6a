#include "scene/ScreenScenes.h"

#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "shell/PanelMusicController.h"
#include "shell/UIController.h"
#include "shell/UILoadingIndicator.h"
#include "shell/UIScreenTransitionEffect.h"

using platform::GameObject;

GameObject* ScreenScenes::miniGames(GameObject& canvas) {
    GameObject* panel = SceneWidgets::widget(canvas, "MiniGamePopup", {}, {1280, 800});
    panel->SetActive(false);
    SceneWidgets::layer(*panel, SceneWidgets::kScreenLayer);
    panel->AddComponent<PanelMusicController>()->music = platform::AudioClip::loadStream(music_tracks::kMap);
    SceneWidgets::image(*panel, "Background", "Sprites/Backgrounds/bg_meadow", {}, {1600, 1000})
        ->preserveAspect = false;
    // The games are not ready yet: the monsters' button, dimmed, and a sun that keeps turning.
    auto* monsters =
        SceneWidgets::image(*panel, "Monsters", "Sprites/UI/button_monsters", {0, 40}, {340, 340});
    monsters->color = {1, 1, 1, 0.6f};
    auto* sun =
        SceneWidgets::image(*panel, "Coming", "Sprites/UI/loading_indicator", {170, -110}, {160, 160});
    // Never loaded here, so it turns for as long as the panel is shown; it only stops for loading.
    sun->gameObject()->AddComponent<UILoadingIndicator>()->waitsForLevels = false;
    SceneWidgets::button(*panel, "Button - Back", "Sprites/UI/button_back", {-545, 305}, [] {
        if (auto* f = UIController::Instance.get()) f->ShowMapPanel();
    });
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
