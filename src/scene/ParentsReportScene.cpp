/*
 * Builds the parents' report: a full-screen panel with a profile header, two pages that share one
 * frame, and columns of buttons on either side. Two helpers lay out the pages and return the
 * components that the report panel keeps, so that it can fill in scores, letters and colours
 * later. Most buttons call the report through a checked reference, while the settings button goes
 * to the screen flow. The panel is returned switched off.
 */
#include "scene/ScreenScenes.h"

#include "parents/UIParentsReportLetters.h"
#include "parents/UIParentsReportPanel.h"
#include "parents/UIParentsReportSlider.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "progress/LetterTallies.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "screens/UIController.h"
#include "services/PanelMusicController.h"

using platform::GameObject;
using platform::Vec2;

namespace {
constexpr platform::Color kInk = platform::Color::rgb255(0x5a, 0x3d, 0x7a);

// One row: the skill's picture, the bar and the score badge at its end.
UIParentsReportSlider* bar(GameObject& panel, const std::string& name, const std::string& icon, float y,
                           Vec2 iconSize) {
    // The icon and the row are siblings on the page: the icon is centred at x -300, and the 480
    // wide row runs from -180 to 300.
    SceneWidgets::image(panel, "Icon - " + name, "Sprites/UI/report_" + icon, {-300, y}, iconSize);
    GameObject* row = SceneWidgets::widget(panel, "Slider - " + name, {60, y}, {480, 58});
    row->AddComponent<platform::Image>()->sprite = "Sprites/UI/report_bar_frame";
    // The fill runs inside the frame's track.
    GameObject* area = SceneWidgets::widget(*row, "Fill Area", {0, 1}, {451, 24});
    // The fill starts at the full size of its area, 451 by 24, which leaves 14.5 units of the
    // frame on the left and right.
    GameObject* fill = SceneWidgets::widget(*area, "Fill", {}, {451, 24});
    auto* fillImage = fill->AddComponent<platform::Image>();
    fillImage->sprite = "Sprites/UI/report_bar_fill";
    // The slider is used only as a display: it takes whole scores from 0 to 100 and cannot be
    // dragged.
    auto* slider = row->AddComponent<platform::Slider>();
    slider->minValue = 0;
    slider->maxValue = 100;
    slider->wholeNumbers = true;
    slider->interactable = false;
    slider->fillRect = fill;
    auto* bar = row->AddComponent<UIParentsReportSlider>();
    bar->FillImage = fillImage;
    // The row ends 240 units from its centre, so a 96 wide badge at 290 begins at 242, just past
    // the end of the bar.
    auto* badge = SceneWidgets::image(*row, "Score", "Sprites/UI/report_score_badge", {290, 0}, {96, 96});
    bar->ScoreImage = badge;
    bar->ScoreText = SceneWidgets::label(*badge->gameObject(), "Text", "", {0, -2}, {90, 60}, 38);
    bar->ScoreText->color = kInk;
    return bar;
}

// The letters page: the alphabet from the top right, row by row as it is read; on the left the pairs the
// child mixes up; below the alphabet the letters to practise next, behind a target.
UIParentsReportLetters* lettersPage(GameObject& page) {
    // Added before the tiles are made, because the pair and practice tiles take their first colour
    // from this component.
    auto* letters = page.AddComponent<UIParentsReportLetters>();
    constexpr float kTile = 80, kStep = 86;
    for (size_t i = 0; i < LetterTallies::alphabet().size(); ++i) {
        // Seven tiles fill a row from right to left, then the next row starts below. Letter 0 lies
        // at (395, 105), letter 6 at (-121, 105) and letter 7 at (395, 19). The step of 86 leaves
        // 6 units between tiles of 80.
        const float x = 395 - kStep * static_cast<float>(i % 7), y = 105 - kStep * static_cast<float>(i / 7);
        auto* tile = SceneWidgets::image(page, std::string("Letter - ") + LetterTallies::alphabet()[i],
                                         "Sprites/UI/report_letter_tile", {x, y}, {kTile, kTile});
        SceneWidgets::label(*tile->gameObject(), "Text", LetterTallies::alphabet()[i], {0, 4}, {kTile, kTile},
                            48)
            ->color = kInk;
        // A tile keeps the index of its letter in the alphabet, so Tiles needs room for as many
        // entries as the alphabet has.
        letters->Tiles[i] = tile;
    }
    for (int i = 0; i < 3; ++i) {
        // The rows lie at 105, -5 and -115; being 96 high, they stand 14 units apart.
        const float y = 105 - 110 * static_cast<float>(i);
        GameObject* row =
            SceneWidgets::widget(page, "Confusion " + std::to_string(i + 1), {-305, y}, {280, 96});
        UIParentsReportLetters::ConfusionRow parts;
        parts.row = row;
        // Makes one letter tile of the pair and returns only its label, which starts empty and is
        // the part the report needs to change.
        auto stone = [&](const char* name, float x) {
            auto* tile = SceneWidgets::image(*row, name, "Sprites/UI/report_letter_tile", {x, 0}, {76, 76});
            tile->color = letters->ColorLearning;
            auto* text = SceneWidgets::label(*tile->gameObject(), "Text", "", {0, 4}, {76, 76}, 46);
            text->color = kInk;
            return text;
        };
        // The first letter of the pair stands on the right, as the alphabet is read. The swap
        // picture at 5 is midway between 85 and -75.
        parts.a = stone("A", 85);
        SceneWidgets::image(*row, "Swap", "Sprites/UI/report_swap", {5, 0}, {62, 56});
        parts.b = stone("B", -75);
        auto* badge =
            SceneWidgets::image(*row, "Count", "Sprites/UI/report_score_badge", {-150, 0}, {64, 64});
        parts.count = SceneWidgets::label(*badge->gameObject(), "Text", "", {0, -1}, {60, 44}, 28);
        parts.count->color = kInk;
        // Added once the row and its three labels are set, so entry 0 is the topmost pair.
        letters->Confusions.push_back(parts);
    }
    SceneWidgets::image(page, "Practise", "Sprites/UI/report_practise", {395, -265}, {96, 87});
    for (int i = 0; i < 3; ++i) {
        auto* tile =
            SceneWidgets::image(page, "Practise " + std::to_string(i + 1), "Sprites/UI/report_letter_tile",
                                {290 - 96 * static_cast<float>(i), -265}, {86, 86});
        // The tiles go leftwards from the target picture, at 290, 194 and 98, so entry 0 of
        // Practise is the one nearest to it.
        tile->color = letters->ColorLearning;
        auto* text = SceneWidgets::label(*tile->gameObject(), "Text", "", {0, 4}, {86, 86}, 52);
        text->color = kInk;
        letters->Practise.push_back(text);
    }
    return letters;
}
} // namespace

GameObject* ScreenScenes::parentsReport(GameObject& canvas) {
    GameObject* panel = SceneWidgets::widget(canvas, "ParentsReportPanel", {}, {1280, 800});
    panel->SetActive(false);
    SceneWidgets::layer(*panel, SceneWidgets::kScreenLayer);
    panel->AddComponent<PanelMusicController>()->music = platform::AudioClip::loadStream(music_tracks::kMenu);
    auto* report = panel->AddComponent<UIParentsReportPanel>();
    // The button callbacks hold this reference and test it at each click, so a click does nothing
    // once the report is gone.
    auto ref = platform::Ref<UIParentsReportPanel>(report);
    // The splash picture, as on the splash: it also covers the monster the map leaves in the world.
    SceneWidgets::image(*panel, "Background", "Sprites/Backgrounds/bg_splash", {}, {1280, 800})
        ->preserveAspect = false;
    // Both pictures are stretched to the exact size given here instead of keeping their own
    // proportions.
    SceneWidgets::image(*panel, "Frame", "Sprites/UI/panel_frame", {0, -30}, {900, 660})->preserveAspect =
        false;

    // Whose report it is: the profile's picture between the stepping buttons, with its progress star.
    auto* icon = SceneWidgets::image(*panel, "Profile", "Sprites/Profiles/profile_0", {0, 230}, {190, 190});
    // The picture set above is only a starting one; the report keeps the image so that it can show
    // another profile.
    report->ProfileIcon = icon;
    auto* level =
        SceneWidgets::image(*icon->gameObject(), "Level", "Sprites/UI/star_filled", {75, -70}, {96, 96});
    // The star is a child of the profile picture, at its lower right, and its number is a child of
    // the star. Switching off the star's object therefore hides the number too.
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

    // Each page is a plain holder the size of the canvas, so positions on it are the same as
    // positions on the panel, and a page is shown or hidden as a whole.
    GameObject* bars = SceneWidgets::widget(*panel, "Page - Bars", {}, {1280, 800});
    report->PageBars = bars;
    // The rows are 135 units apart, at 50, -85 and -220. The icon sizes differ because each
    // picture has its own shape.
    report->sliderLetter = bar(*bars, "Letter", "letters", 50, {100, 100});
    report->sliderSyllable = bar(*bars, "Syllable", "syllables", -85, {150, 92});
    report->sliderWord = bar(*bars, "Word", "words", -220, {190, 106});
    GameObject* letters = SceneWidgets::widget(*panel, "Page - Letters", {}, {1280, 800});
    report->PageLetters = letters;
    report->letters = lettersPage(*letters);
    // The bars page is left on and this one is put away, so the report first opens on the bars.
    letters->SetActive(false);

    // The pages, as two buttons beside the frame: the bars, and the letters.
    report->BarsButton = SceneWidgets::button(
        *panel, "Button - Bars", "Sprites/UI/button_parents", {545, 110},
        [ref] {
            // Both page buttons use the same method, and the flag says whether the letters page is
            // wanted.
            if (ref) ref->ShowLettersPage(false);
        },
        120);
    report->LettersButton = SceneWidgets::button(
        *panel, "Button - Letters", "Sprites/UI/button_report_letters", {545, -40},
        [ref] {
            if (ref) ref->ShowLettersPage(true);
        },
        120);

    // Moving the child's progress: out to a file, and back in from the newest one; the line under the
    // frame says where.
    SceneWidgets::button(
        *panel, "Button - Export", "Sprites/UI/button_export", {-545, 110},
        [ref] {
            if (ref) ref->OnExportClick();
        },
        120);
    SceneWidgets::button(
        *panel, "Button - Import", "Sprites/UI/button_import", {-545, -40},
        [ref] {
            if (ref) ref->OnImportClick();
        },
        120);
    // Whether the family's own recordings go along with the next export: off until a grown-up asks.
    report->ExportVoicesButton =
        SceneWidgets::button(
            *panel, "Button - Export voices", "Sprites/UI/button_voices", {-545, -185},
            [ref] {
                if (ref) ref->OnExportVoicesClick();
            },
            96)
            ->gameObject();
    // The caption's top edge at -235 lies just under the voices button, whose lower edge is at
    // -233.
    report->TextExportVoices = SceneWidgets::label(*panel, "Export voices", "", {-545, -250}, {200, 30}, 18);
    report->TextExportVoices->color = kInk;
    // The line is 40 high and centred at -378, so it ends at -398, just inside the canvas's lower
    // edge at -400.
    report->TextTransfer = SceneWidgets::label(*panel, "Transfer", "", {0, -378}, {1240, 40}, 22);
    report->TextTransfer->color = kInk;

    // The grown-ups' settings, across from the way home.
    SceneWidgets::button(
        *panel, "Button - Settings", "Sprites/UI/button_settings", {-545, 305},
        [] {
            // The settings panel is looked up at the click, so it need not exist yet when this
            // screen is built.
            if (auto* flow = UIController::Instance.get()) flow->ShowPanel(flow->ParentsSettingsPanel.get());
        },
        120);
    SceneWidgets::button(
        *panel, "Button - Close", "Sprites/UI/button_home", {545, 305},
        [ref] {
            // Closing goes through the report itself, not straight to the screen flow as the
            // settings button does.
            if (ref) ref->OnCloseClick();
        },
        120);
    return panel;
}
