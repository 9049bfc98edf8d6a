#include "scene/ScreenScenes.h"

#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "shell/PanelMusicController.h"
#include "shell/UIController.h"
#include "shell/UILoadingIndicator.h"
#include "shell/UIPanelSplash.h"

using platform::GameObject;

GameObject* ScreenScenes::splash(GameObject& canvas, UIController& flow) {
    GameObject* panel = SceneWidgets::widget(canvas, "SplashPanel", {}, {1280, 800});
    panel->SetActive(false);
    SceneWidgets::layer(*panel, SceneWidgets::kScreenLayer);
    panel->AddComponent<PanelMusicController>()->music = platform::AudioClip::loadStream(music_tracks::kMenu);
    auto* splash = panel->AddComponent<UIPanelSplash>();
    // The whole picture: the window is letterboxed to the canvas, so nothing past it is ever seen.
    SceneWidgets::image(*panel, "Background", "Sprites/Backgrounds/bg_splash", {}, {1280, 800})
        ->preserveAspect = false;
    SceneWidgets::image(*panel, "Title", "Sprites/UI/title_logo", {0, 150}, {720, 300});
    auto ref = platform::Ref<UIPanelSplash>(splash);
    auto* play = SceneWidgets::button(
        *panel, "Button - Play", "Sprites/UI/button_play", {0, -170},
        [ref] {
            if (ref) ref->OnPlayClick();
        },
        220);
    play->gameObject()->SetActive(false);
    flow.SplashScreenStartButton = play->gameObject();
    SceneWidgets::image(*panel, "Loading", "Sprites/UI/loading_indicator", {0, -170}, {170, 170})
        ->gameObject()
        ->AddComponent<UILoadingIndicator>();
    SceneWidgets::button(*panel, "Button - Profile", "Sprites/UI/button_profile", {-545, -305}, [ref] {
        if (ref) ref->OnProfileClick();
    });
    return panel;
}
