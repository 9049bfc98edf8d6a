#include "scene/ScreenScenes.h"

#include "ambient/AmbientPieces.h"
#include "ambient/ColorSwapper.h"
#include "ambient/HighlightPulse.h"
#include "ambient/Move.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "screens/UIController.h"
#include "screens/UILoadingIndicator.h"
#include "screens/UIPanelSplash.h"
#include "services/PanelMusicController.h"

using platform::GameObject;

namespace {
constexpr const char* kBackground = "Sprites/Backgrounds/bg_splash";
constexpr platform::Vec2 kBackgroundSize{1280, 800};
constexpr const char* kTitle = "Sprites/UI/title_logo";
constexpr platform::Vec2 kTitleSize{720, 300};
constexpr const char* kLoading = "Sprites/UI/loading_indicator";
constexpr platform::Vec2 kLoadingSize{170, 170};
constexpr platform::Vec2 kTitleAt{0, 150};
// The title's flight comes to rest this far above where it starts.
constexpr platform::Vec2 kFlightEnd{0, 45};
// Over the splash screen, under its popups.
constexpr int kTrailOrder = SceneWidgets::kScreenLayer + 1;

// The title flies in along its curve, hanging from its top edge, and swings onto its place; sparkles
// twinkle over it.
void addTitle(GameObject& panel) {
    GameObject* place = SceneWidgets::widget(panel, "TitlePlace", kTitleAt - kFlightEnd, {});
    GameObject* flight = SceneWidgets::widget(*place, "TitleFlight", kFlightEnd, {});
    flight->AddComponent<Move>();
    GameObject* swing = AmbientPieces::swinging(*flight, "TitleSwing", {0, kTitleSize.y / 2});
    SceneWidgets::image(*swing, "Title", kTitle, {0, -kTitleSize.y / 2}, kTitleSize);
    AmbientPieces::sparkles(panel, "Sparkles", kTitleAt);
}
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
    // In the gaps of the picture's own sky.
    AmbientPieces::cloud(*panel, "Cloud 1", false, {10, 345}, 150);
    AmbientPieces::cloud(*panel, "Cloud 2", false, {420, 150}, 120);
    addTitle(*panel);
    auto ref = platform::Ref<UIPanelSplash>(splash);
    auto* play = SceneWidgets::button(
        *panel, "Button - Play", "Sprites/UI/button_play", {0, -170},
        [ref] {
            if (ref) ref->OnPlayClick();
        },
        220);
    play->gameObject()->SetActive(false);
    // The play button glows softly now and then: here is where to press.
    auto* glow = play->gameObject()->AddComponent<ColorSwapper>();
    glow->HighlightColor = platform::Color::rgb255(255, 236, 150);
    play->gameObject()->AddComponent<HighlightPulse>();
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
    AmbientPieces::fingerTrail(*panel, kTrailOrder);
    return panel;
}
