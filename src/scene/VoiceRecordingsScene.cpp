/*
 * Builds the voice recordings screen: a paged grid of clip tiles, a row of action buttons beneath
 * it, arrows to change the page, a back button and a message line. Behaviour belongs to the
 * UIVoiceRecordingsPanel component on the panel; the code here lays out the widgets, stores
 * handles to many of them in that component's fields and wires taps back to its methods. That
 * component is therefore made before the widgets, and pieces that overlap are created from back to
 * front.
 */
#include "scene/ScreenScenes.h"

#include "content/RecordableClips.h"
#include "parents/UIVoiceRecordingsPanel.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "services/PanelMusicController.h"

using platform::GameObject;
using platform::Vec2;

namespace {
constexpr platform::Color kInk = platform::Color::rgb255(0x5a, 0x3d, 0x7a);
// The tiles in rows from the top right, as the letters are read; the buttons under them.
constexpr float kTile = 110, kTileStep = 122, kTopRow = 150, kButtonsY = -200, kButtonStep = 150;
} // namespace

GameObject* ScreenScenes::voiceRecordings(GameObject& canvas) {
    GameObject* panel = SceneWidgets::widget(canvas, "VoiceRecordingsPanel", {}, {1280, 800});
    // Switched off before its components are added and returned that way, so whoever shows the
    // screen has to activate it.
    panel->SetActive(false);
    SceneWidgets::layer(*panel, SceneWidgets::kScreenLayer);
    // No music: the grown-up listens to voices here.
    panel->AddComponent<PanelMusicController>();
    auto* page = panel->AddComponent<UIVoiceRecordingsPanel>();
    page->clips = RecordableClips::all();
    // The tap handlers copy this reference rather than the raw pointer and test it before the
    // call, so a tap that comes after the page is gone does nothing.
    auto ref = platform::Ref<UIVoiceRecordingsPanel>(page);
    SceneWidgets::image(*panel, "Background", "Sprites/Backgrounds/bg_splash", {}, {1280, 800})
        ->preserveAspect = false;
    SceneWidgets::image(*panel, "Frame", "Sprites/UI/panel_frame", {0, -30}, {900, 660})->preserveAspect =
        false;
    SceneWidgets::image(*panel, "Title", "Sprites/UI/button_voices", {0, 300}, {96, 96});
    page->TextPage = SceneWidgets::label(*panel, "Page", "", {0, 228}, {860, 32}, 24);
    page->TextPage->color = kInk;

    for (int slot = 0; slot < UIVoiceRecordingsPanel::kPerPage; ++slot) {
        const int column = slot % UIVoiceRecordingsPanel::kColumns,
                  row = slot / UIVoiceRecordingsPanel::kColumns;
        // Column 0 is the rightmost, at x 330, and higher columns go left, so column 1 is at 208.
        // Rows go down: row 1 is at 150 - 122 = 28.
        const Vec2 at{330 - kTileStep * static_cast<float>(column),
                      kTopRow - kTileStep * static_cast<float>(row)};
        UIVoiceRecordingsPanel::Tile tile;
        // Made before the tile so that it lies behind it; at 132 units against the tile's 110 it
        // shows 11 units on each side.
        tile.ring = SceneWidgets::image(*panel, "Ring " + std::to_string(slot + 1),
                                        "Sprites/UI/settings_ring", at, {kTile + 22, kTile + 22})
                        ->gameObject();
        tile.button = SceneWidgets::key(
            *panel, "Clip " + std::to_string(slot + 1), "Sprites/UI/report_letter_tile", at,
            [ref, slot] {
                if (ref) ref->OnTileClick(slot);
            },
            kTile);
        GameObject& face = *tile.button->gameObject();
        // The tile's contents are children of its button, so their positions are measured from the
        // tile and not from the panel.
        tile.picture = SceneWidgets::image(face, "Picture", "", {0, 2}, {kTile - 22, kTile - 22});
        tile.picture->preserveAspect = true;
        tile.phrase =
            SceneWidgets::image(face, "Bubble", "Sprites/UI/bubble_sound", {0, 14}, {60, 54})->gameObject();
        tile.glyph = SceneWidgets::label(face, "Text", "", {0, 4}, {kTile - 8, kTile - 8}, 56);
        tile.glyph->color = kInk;
        tile.caption = SceneWidgets::label(face, "Caption", "", {0, -32}, {kTile - 6, 34}, 18);
        tile.caption->color = kInk;
        tile.caption->wrap = false;
        tile.recorded = SceneWidgets::image(face, "Recorded", "Sprites/UI/recorded_mark", {42, 42}, {40, 42})
                            ->gameObject();
        // Pushed in slot order, so the index in tiles equals the zero-based slot that the tap
        // handler passes; the object names count from 1.
        page->tiles.push_back(tile);
    }
    SceneWidgets::pictureButton(*panel, "Button - Previous page", "Sprites/UI/arrow_left", {-530, 10},
                                {110, 110}, [ref] {
                                    if (ref) ref->OnPreviousPage();
                                });
    SceneWidgets::pictureButton(*panel, "Button - Next page", "Sprites/UI/arrow_right", {530, 10}, {110, 110},
                                [ref] {
                                    if (ref) ref->OnNextPage();
                                });

    // What to do with the chosen clip, in the order a grown-up does it.
    const auto action = [&](const std::string& name, const std::string& sprite, int at,
                            void (UIVoiceRecordingsPanel::*on)()) {
        // Places run from 0 to 4 around the middle one: place 0 is at x -300, place 2 at 0 and
        // place 4 at 300.
        const Vec2 where{kButtonStep * static_cast<float>(at - 2), kButtonsY};
        // The handler outlives this function, so it holds its own copies of ref and the method
        // pointer; capturing by reference is fine for the outer lambda, which is called only
        // during the build.
        return SceneWidgets::key(
            *panel, "Button - " + name, sprite, where,
            [ref, on] {
                if (auto* p = ref.get()) (p->*on)();
            },
            96);
    };
    page->ShippedButton =
        action("Game's voice", "Sprites/UI/button_sound_on", 0, &UIVoiceRecordingsPanel::OnShippedClick);
    page->RecordButton = action("Record", page->RecordSprite, 1, &UIVoiceRecordingsPanel::OnRecordClick);
    // Taken from the record button's own object, so the button has to be made first.
    page->RecordImage = page->RecordButton->gameObject()->GetComponent<platform::Image>();
    page->TakeButton =
        action("Your voice", "Sprites/UI/button_take", 2, &UIVoiceRecordingsPanel::OnTakeClick);
    page->KeepButton = action("Keep", "Sprites/UI/button_yes", 3, &UIVoiceRecordingsPanel::OnKeepClick);
    page->DiscardButton =
        action("Throw away", "Sprites/UI/button_no", 4, &UIVoiceRecordingsPanel::OnDiscardClick);
    page->TextMessage = SceneWidgets::label(*panel, "Message", "", {0, -270}, {860, 30}, 20);
    page->TextMessage->color = kInk;

    SceneWidgets::button(
        *panel, "Button - Back", "Sprites/UI/button_back", {545, 305},
        [ref] {
            if (ref) ref->OnBackClick();
        },
        120);
    return panel;
}
