#include "scene/ScreenScenes.h"

#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "progress/UIParentsReportPanel.h"
#include "progress/UIParentsReportSlider.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "shell/PanelMusicController.h"

using platform::GameObject;
using platform::Vec2;

namespace {
constexpr platform::Color kInk = platform::Color::rgb255(0x5a, 0x3d, 0x7a);

// One row: the skill's picture, the bar and the score badge at its end.
UIParentsReportSlider* bar(GameObject& panel, const std::string& name, const std::string& icon, float y,
                           Vec2 iconSize) {
    SceneWidgets::image(panel, "Icon - " + name, "Sprites/UI/report_" + icon, {-300, y}, iconSize);
    GameObject* row = SceneWidgets::widget(panel, "Slider - " + name, {60, y}, {480, 58});
    row->AddComponent<platform::Image>()->sprite = "Sprites/UI/report_bar_frame";
    // The fill runs inside the frame's track.
    GameObject* area = SceneWidgets::widget(*row, "Fill Area", {0, 1}, {451, 24});
    GameObject* fill = SceneWidgets::widget(*area, "Fill", {}, {451, 24});
    auto* fillImage = fill->AddComponent<platform::Image>();
    fillImage->sprite = "Sprites/UI/report_bar_fill";
    auto* slider = row->AddComponent<platform::Slider>();
    slider->minValue = 0;
    slider->maxValue = 100;
    slider->wholeNumbers = true;
    slider->interactable = false;
    slider->fillRect = fill;
    auto* bar = row->AddComponent<UIParentsReportSlider>();
    bar->FillImage = fillImage;
    auto* badge = SceneWidgets::image(*row, "Score", "Sprites/UI/report_score_badge", {290, 0}, {96, 96});
    bar->ScoreImage = badge;
    bar->ScoreText = SceneWidgets::label(*badge->gameObject(), "Text", "", {0, -2}, {90, 60}, 38);
    bar->ScoreText->color = kInk;
    return bar;
}
} // namespace

GameObject* ScreenScenes::parentsReport(GameObject& canvas) {
    GameObject* panel = SceneWidgets::widget(canvas, "ParentsReportPanel", {}, {1280, 800});
    panel->SetActive(false);
    SceneWidgets::layer(*panel, SceneWidgets::kScreenLayer);
    panel->AddComponent<PanelMusicController>()->music = platform::AudioClip::loadStream(music_tracks::kMenu);
    auto* report = panel->AddComponent<UIParentsReportPanel>();
    auto ref = platform::Ref<UIParentsReportPanel>(report);
    // The splash picture, as on the splash: it also covers the monster the map leaves in the world.
    SceneWidgets::image(*panel, "Background", "Sprites/Backgrounds/bg_splash", {}, {1280, 800})
        ->preserveAspect = false;
    SceneWidgets::image(*panel, "Frame", "Sprites/UI/panel_frame", {0, -30}, {900, 660})->preserveAspect =
        false;

    // Whose report it is: the profile's picture between the stepping buttons, with its progress star.
    auto* icon = SceneWidgets::image(*panel, "Profile", "Sprites/Profiles/profile_0", {0, 230}, {190, 190});
    report->ProfileIcon = icon;
    auto* level =
        SceneWidgets::image(*icon->gameObject(), "Level", "Sprites/UI/star_filled", {75, -70}, {96, 96});
    report->ImageLevel = level->gameObject();
    report->TextLevel = SceneWidgets::label(*level->gameObject(), "Text", "", {0, -6}, {80, 60}, 38);
    report->TextLevel->color = kInk;
    report->PreviousButton = SceneWidgets::button(
        *panel, "Button - Previous", "Sprites/UI/button_back", {-210, 230},
        [ref] {
            if (ref) ref->OnPreviousClick();
        },
        120);
    report->NextButton = SceneWidgets::button(
        *panel, "Button - Next", "Sprites/UI/button_next", {210, 230},
        [ref] {
            if (ref) ref->OnNextClick();
        },
        120);

    report->sliderLetter = bar(*panel, "Letter", "letters", 50, {100, 100});
    report->sliderSyllable = bar(*panel, "Syllable", "syllables", -85, {150, 92});
    report->sliderWord = bar(*panel, "Word", "words", -220, {190, 106});

    SceneWidgets::button(
        *panel, "Button - Close", "Sprites/UI/button_home", {545, 305},
        [ref] {
            if (ref) ref->OnCloseClick();
        },
        120);
    return panel;
}
