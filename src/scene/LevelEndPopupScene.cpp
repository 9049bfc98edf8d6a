#include "scene/PopupScenes.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scene/CelebrationTemplate.h"
#include "scene/FlashTemplate.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "screens/UILevelEndController.h"
#include "screens/UILevelRequirementsController.h"
#include "screens/UILevelWinStarsDisplay.h"
#include "widgets/UICircularParticleSystem.h"

#include <array>

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {
constexpr const char* kUI = "Sprites/UI/";
// The edge colour of both screens' iris, so the plain bands around it meet it without a seam.
const Color kIrisEdge = Color::rgb255(0x2b, 0x1d, 0x3f);
// Side of the square ring picture at scale 1. The bands around it are placed from this value, so
// they follow if it changes.
constexpr float kIrisSize = 1400;

std::string ui(const std::string& name) {
    return kUI + name;
}

// The popup's first child: a ring picture with a round hole over the monster, edged by plain bands
// out to where no screen reaches. Scaled up, the hole opens wide; scaled to 1, it closes onto the monster.
void iris(GameObject& popup, UILevelEndController& controller) {
    // The popup's existing first child is reused instead of adding a new one, so the iris stays
    // behind all that is added later. That child has to carry an Image already.
    GameObject* back = popup.child(0);
    back->transform.size = {kIrisSize, kIrisSize};
    auto* picture = back->GetComponent<platform::Image>();
    picture->color = Color::white();
    picture->sprite = controller.WinScreen;
    const float band = 1400;
    // Distance from the picture's centre to a band's centre: 700 + 700 = 1400, so the top band
    // spans 700 to 2100 and begins exactly at the picture's edge. The top and bottom bands are
    // 4200 wide and fill the corners too, which lets the side bands be only as tall as the
    // picture.
    const float reach = kIrisSize / 2 + band / 2;
    const std::array<std::pair<Vec2, Vec2>, 4> bands = {{{{0, reach}, {kIrisSize + 2 * band, band}},
                                                         {{0, -reach}, {kIrisSize + 2 * band, band}},
                                                         {{-reach, 0}, {band, kIrisSize}},
                                                         {{reach, 0}, {band, kIrisSize}}}};
    for (size_t i = 0; i < bands.size(); ++i) {
        // The bands are children of the picture, so they scale with it and stay joined to its edge
        // however far the iris opens.
        auto* edge =
            SceneWidgets::widget(*back, "Edge " + std::to_string(i + 1), bands[i].first, bands[i].second)
                ->AddComponent<platform::Image>();
        edge->color = kIrisEdge;
    }
}

// The middle star stands a little higher and larger, as on the pins.
constexpr Vec2 kStarPlaces[3] = {{-150, -10}, {0, 20}, {150, -10}};
constexpr float kStarSizes[3] = {125, 150, 125};

void stars(GameObject& popup, UILevelEndController& controller) {
    GameObject* group = SceneWidgets::widget(popup, "Stars", {0, 300}, {600, 160});
    auto* display = group->AddComponent<UILevelWinStarsDisplay>();
    platform::Ref<platform::Image>* images[3] = {&display->StarImage1, &display->StarImage2,
                                                 &display->StarImage3};
    for (int i = 0; i < 3; ++i)
        *images[i] = SceneWidgets::image(*group, "Star " + std::to_string(i + 1), ui("star_filled"),
                                         kStarPlaces[i], {kStarSizes[i], kStarSizes[i]});
    // The puzzles each star asks for, small under the stars.
    auto* needs = group->AddComponent<UILevelRequirementsController>();
    platform::Ref<platform::Label>* texts[3] = {&needs->ScoreStar1Text, &needs->ScoreStar2Text,
                                                &needs->ScoreStar3Text};
    const char* authored[3] = {"2", "3", "5"};
    for (int i = 0; i < 3; ++i) {
        auto* text = SceneWidgets::label(*group->child(static_cast<size_t>(i)), "Needs", authored[i],
                                         {0, -64}, {80, 34}, 24);
        text->color = Color::rgb255(0x3b, 0x2a, 0x4a);
        *texts[i] = text;
    }
    controller.Stars = group;
}

// A lost level's plaque: the same three stars, empty, waiting for the next try.
void loseStars(GameObject& popup, UILevelEndController& controller) {
    GameObject* group = SceneWidgets::widget(popup, "Stars Lost", {0, 300}, {600, 160});
    for (int i = 0; i < 3; ++i)
        SceneWidgets::image(*group, "Star " + std::to_string(i + 1), ui("star_empty"), kStarPlaces[i],
                            {kStarSizes[i], kStarSizes[i]});
    group->SetActive(false);
    controller.LoseStars = group;
}

// The growth gauge under the monster, with the marker of the level being filled at its left end.
void gauge(GameObject& popup, UILevelEndController& controller) {
    GameObject* bar = SceneWidgets::widget(popup, "Slider - Gage", {40, -205}, {520, 54});
    bar->AddComponent<platform::Image>()->sprite = ui("gage_frame");
    // Leaves 12 units at each end and 10 above and below inside the 520 by 54 frame, so the
    // frame's rim shows around the fill.
    GameObject* fillArea = SceneWidgets::widget(*bar, "Fill Area", {0, 0}, {496, 34});
    GameObject* fill = SceneWidgets::widget(*fillArea, "Fill", {}, {496, 34});
    fill->AddComponent<platform::Image>()->sprite = ui("gage_fill");
    auto* slider = bar->AddComponent<platform::Slider>();
    slider->minValue = 0;
    slider->maxValue = 100;
    // Display only: the player cannot drag the gauge.
    slider->interactable = false;
    slider->fillRect = fill;
    controller.MonsterGageSliderA = slider;
    platform::Ref<platform::Image>* icons[3] = {&controller.Icon_gage_1, &controller.Icon_gage_2,
                                                &controller.Icon_gage_3};
    std::string* on[3] = {&controller.Icon_gage_on_1, &controller.Icon_gage_on_2, &controller.Icon_gage_on_3};
    std::string* off[3] = {&controller.Icon_gage_off_1, &controller.Icon_gage_off_2,
                           &controller.Icon_gage_off_3};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        *on[i] = ui("gage_marker_on_" + n);
        *off[i] = ui("gage_marker_off_" + n);
        // All three markers share one spot and start hidden, so they have to be shown one at a
        // time. The bar's left end is at 40 - 260 = -220, and a marker 110 wide centred at -270
        // reaches -215, just overlapping it.
        auto* icon = SceneWidgets::image(popup, "Icon_gage_" + n, *off[i], {-270, -205}, {110, 110});
        icon->gameObject()->SetActive(false);
        *icons[i] = icon;
    }
    auto* bubble = SceneWidgets::image(popup, "Score", ui("score_bubble"), {390, -205}, {130, 130});
    auto* score = SceneWidgets::label(*bubble->gameObject(), "Text", "0", {}, {120, 70}, 44);
    score->outline = true;
    score->color = Color::rgb255(0x3b, 0x2a, 0x4a);
    score->outlineColor = Color::white();
    controller.ScoreText = score;
}

// Confetti thrown out from behind the stars while a won level's end is shown.
void celebration(GameObject& popup, UILevelEndController& controller) {
    GameObject* holder = SceneWidgets::widget(popup, "Particles", {0, 300}, {10, 10});
    auto* confetti = holder->AddComponent<UICircularParticleSystem>();
    confetti->particle = CelebrationTemplate::kPath;
    confetti->setEnabled(false);
    controller.particles = confetti;
}
} // namespace

GameObject* PopupScenes::levelEnd(GameObject& canvas) {
    // The window is the ribbon the stars sit on; the monster stands in the iris's hole below it.
    GameObject* popup = SceneWidgets::popup(canvas, "LevelEndPopup", {720, 190}, false);
    popup->child(1)->transform.localPosition = {0, 300, 0};
    auto* controller = popup->AddComponent<UILevelEndController>();
    controller->WinScreen = ui("levelend_win_screen");
    controller->LoseScreen = ui("levelend_lose_screen");
    controller->GameWonFanfare = music_tracks::kWonFanfare;
    controller->GameLostFanfare = music_tracks::kLostFanfare;
    controller->GameWinMusic = music_tracks::kGameWin;
    controller->SoundEvolve = "Sounds/Effects/Evolve";
    controller->SoundBarFull = "Sounds/Effects/BarFull";
    controller->SoundScoreCount = "Sounds/Effects/ScoreCount";
    controller->FlashTemplate = FlashTemplate::kPath;
    iris(*popup, *controller);
    celebration(*popup, *controller);
    stars(*popup, *controller);
    loseStars(*popup, *controller);
    gauge(*popup, *controller);

    auto ref = platform::Ref<UILevelEndController>(controller);
    // Shown only for a lost level, where trying again is the child's first choice: it pops in first.
    controller->RetryFailButton =
        SceneWidgets::button(*popup, "Button - Retry Fail", ui("button_retry"), {0, -320}, [ref] {
            if (ref) ref->RetryLevel();
        });
    controller->MapButton =
        SceneWidgets::button(*popup, "Button - Map", ui("button_map"), {-230, -320}, [ref] {
            if (ref) ref->MapLevel();
        });
    controller->RetryButton =
        SceneWidgets::button(*popup, "Button - Retry", ui("button_retry"), {0, -320}, [ref] {
            if (ref) ref->RetryLevel();
        });
    controller->NextButton =
        SceneWidgets::button(*popup, "Button - Next", ui("button_next"), {230, -320}, [ref] {
            if (ref) ref->NextLevel();
        });
    return popup;
}
