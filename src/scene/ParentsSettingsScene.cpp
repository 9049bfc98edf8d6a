/*
 * Builds the grown-ups' settings page as a switched-off panel and hands it back still off. The
 * lines come from ParentsSettings::lines(), and their number sets the spacing and tile size before
 * the rows are built. Each line becomes a row of choice tiles with a ring under each, and a tap
 * reports its line and choice numbers to the panel component through Choose. The component's lines
 * and rows must therefore stay in the same order.
 */
#include "scene/ScreenScenes.h"

#include "parents/ParentsSettings.h"
#include "parents/UIParentsSettingsPanel.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/UsersController.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "services/PanelMusicController.h"

#include <algorithm>

using platform::GameObject;
using platform::Vec2;

namespace {
constexpr platform::Color kInk = platform::Color::rgb255(0x5a, 0x3d, 0x7a);
// The lines run down the frame, the device's own settings after the profiles' a little apart; more
// lines sit closer and a little smaller, so all fit in the frame.
constexpr float kTop = 165, kIconX = -230, kFirstChoiceX = 20, kChoiceStep = 165;
constexpr float kSpan = 415;

// With one line there is nothing to divide by, and with none count - 1 would wrap round, so both
// get the widest step. Four lines could have 138 but are held to 104; six get 415 / 5 = 83.
float lineStep(size_t count) {
    return count > 1 ? std::min(104.f, kSpan / static_cast<float>(count - 1)) : 104.f;
}

// Lines from kProfileCount on drop by the same 12, so the extra gap opens once and their own
// spacing stays lineStep.
float lineY(size_t index, size_t count) {
    const float y = kTop - lineStep(count) * static_cast<float>(index);
    return index >= UsersController::kProfileCount && count > 1 ? y - 12 : y;
}
} // namespace

GameObject* ScreenScenes::parentsSettings(GameObject& canvas) {
    GameObject* panel = SceneWidgets::widget(canvas, "ParentsSettingsPanel", {}, {1280, 800});
    panel->SetActive(false);
    SceneWidgets::layer(*panel, SceneWidgets::kScreenLayer);
    panel->AddComponent<PanelMusicController>()->music = platform::AudioClip::loadStream(music_tracks::kMenu);
    auto* settings = panel->AddComponent<UIParentsSettingsPanel>();
    auto ref = platform::Ref<UIParentsSettingsPanel>(settings);
    // image() keeps a picture's proportions; the background and the frame are stretched to their
    // boxes instead.
    SceneWidgets::image(*panel, "Background", "Sprites/Backgrounds/bg_splash", {}, {1280, 800})
        ->preserveAspect = false;
    SceneWidgets::image(*panel, "Frame", "Sprites/UI/panel_frame", {0, -30}, {900, 660})->preserveAspect =
        false;
    // What the page is: the gear the report's button showed.
    SceneWidgets::image(*panel, "Title", "Sprites/UI/button_settings", {0, 265}, {150, 150});

    settings->lines = ParentsSettings::lines();
    const size_t count = settings->lines.size();
    // Six less than the step keeps the tiles of neighbouring lines apart: a step of 104 gives 96
    // by the cap, a step of 83 gives 77. The ring shows 8 beyond the tile on each side.
    const float kChoiceSize = std::min(96.f, lineStep(count) - 6), kRingSize = kChoiceSize + 16;
    for (size_t l = 0; l < count; ++l) {
        const SettingLine& line = settings->lines[l];
        GameObject* row =
            SceneWidgets::widget(*panel, "Line - " + line.name, {0, lineY(l, count)}, {800, 100});
        SceneWidgets::image(*row, "Icon", line.icon, {kIconX, 0}, {kChoiceSize, kChoiceSize});
        UIParentsSettingsPanel::Row parts;
        for (size_t c = 0; c < line.choices.size(); ++c) {
            const SettingChoice& choice = line.choices[c];
            // Centres fall at 20, 185 and 350. A fourth choice would be centred at 515, past the
            // frame's right edge at 450.
            const Vec2 at{kFirstChoiceX + kChoiceStep * static_cast<float>(c), 0};
            // The ring lies under its choice, so the choice's own picture stays whole.
            parts.rings.emplace_back(SceneWidgets::image(*row, "Ring - " + choice.name,
                                                         "Sprites/UI/settings_ring", at,
                                                         {kRingSize, kRingSize})
                                         ->gameObject());
            auto* button = SceneWidgets::button(
                *row, "Choice - " + choice.name, choice.sprite, at,
                [ref, l, c] {
                    if (ref) ref->Choose(l, static_cast<int>(c));
                },
                kChoiceSize);
            // A few digits fill the tile; a language's name in itself is a word, written smaller.
            const bool word = std::count_if(choice.glyphs.begin(), choice.glyphs.end(), [](char ch) {
                                  // Counts characters, not bytes: UTF-8 continuation bytes
                                  // (10xxxxxx) are skipped, so a two-byte accented letter counts
                                  // once. Two digits stay at size 40; a name of seven letters gets
                                  // size 22 and a wider box.
                                  return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
                              }) > 3;
            if (!choice.glyphs.empty())
                SceneWidgets::label(*button->gameObject(), "Text", choice.glyphs, {0, word ? 0.f : 4.f},
                                    {word ? kChoiceSize + 40 : 96, 70}, word ? 22 : 40)
                    ->color = kInk;
            parts.choices.emplace_back(button->gameObject());
        }
        // One push per line, so rows[l] belongs to lines[l], as the l captured by the buttons
        // expects.
        settings->rows.push_back(std::move(parts));
    }

    SceneWidgets::button(
        *panel, "Button - Back", "Sprites/UI/button_back", {545, 305},
        [ref] {
            if (ref) ref->OnBackClick();
        },
        120);
    return panel;
}
