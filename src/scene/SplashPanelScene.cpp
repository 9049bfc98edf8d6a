/*
 * Builds the splash screen as a switched-off panel on its own layer and wires its three buttons to
 * the UIPanelSplash component on it. Pictures are added from back to front. The play button and
 * the loading indicator share one place, and the flow receives the play button so that it can be
 * switched on later.
 */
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

namespace {
constexpr const char* kBackground = "Sprites/Backgrounds/bg_splash";
constexpr platform::Vec2 kBackgroundSize{1280, 800};
constexpr const char* kTitle = "Sprites/UI/title_logo";
constexpr platform::Vec2 kTitleSize{720, 300};
constexpr const char* kLoading = "Sprites/UI/loading_indicator";
constexpr platform::Vec2 kLoadingSize{170, 170};
} // namespace

// Uses the same constants as splash(), because a picture prepared at another size than the one
// drawn would not spare the first frame any work.
std::vector<std::pair<std::string, platform::Vec2>> ScreenScenes::splashPictures() {
    return {{kBackground, kBackgroundSize}, {kTitle, kTitleSize}, {kLoading, kLoadingSize}};
}

GameObject* ScreenScenes::splash(GameObject& canvas, UIController& flow) {
    GameObject* panel = SceneWidgets::widget(canvas, "SplashPanel", {}, {1280, 800});
    panel->SetActive(false);
    SceneWidgets::layer(*panel, SceneWidgets::kScreenLayer);
    panel->AddComponent<PanelMusicController>()->music = platform::AudioClip::loadStream(music_tracks::kMenu);
    auto* splash = panel->AddComponent<UIPanelSplash>();
    // The whole picture: the window is letterboxed to the canvas, so nothing past it is ever seen.
    SceneWidgets::image(*panel, "Background", kBackground, {}, kBackgroundSize)->preserveAspect = false;
    SceneWidgets::image(*panel, "Title", kTitle, {0, 150}, kTitleSize);
    // The button callbacks hold this reference instead of the bare pointer and test it before each
    // call, so a press after the component is gone does nothing.
    auto ref = platform::Ref<UIPanelSplash>(splash);
    auto* play = SceneWidgets::button(
        *panel, "Button - Play", "Sprites/UI/button_play", {0, -170},
        [ref] {
            if (ref) ref->OnPlayClick();
        },
        220);
    // Starts hidden because the loading indicator below stands at the same spot, {0, -170}.
    play->gameObject()->SetActive(false);
    flow.SplashScreenStartButton = play->gameObject();
    SceneWidgets::image(*panel, "Loading", kLoading, {0, -170}, kLoadingSize)
        ->gameObject()
        ->AddComponent<UILoadingIndicator>();
    SceneWidgets::button(*panel, "Button - Profile", "Sprites/UI/button_profile", {-545, -305}, [ref] {
        if (ref) ref->OnProfileClick();
    });
    SceneWidgets::button(*panel, "Button - Parents", "Sprites/UI/button_parents", {545, -305}, [ref] {
        if (ref) ref->OnParentsClick();
    });
    return panel;
}
