#include "parents/ParentsGate.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/PopupScenes.h"
#include "scene/SceneWidgets.h"

using platform::GameObject;
using platform::Vec2;

namespace {

constexpr platform::Color kInk{0.22f, 0.16f, 0.36f, 1};
constexpr float kKeySize = 116, kKeyStep = 150;

platform::Label* words(GameObject& parent, const std::string& name, float y, const std::string& font) {
    auto* label = SceneWidgets::label(parent, name, "", {0, y}, {860, 70}, 46);
    label->color = kInk;
    label->font = font;
    return label;
}

} // namespace

GameObject* PopupScenes::parentsGate(GameObject& canvas) {
    GameObject* popup = SceneWidgets::popup(canvas, "ParentsGatePopup", {960, 680}, true);
    auto* gate = popup->AddComponent<ParentsGate>();
    auto ref = platform::Ref<ParentsGate>(gate);
    // Everything on the window sits in one piece, so a wrong digit shakes it all.
    GameObject* content = SceneWidgets::widget(*popup, "Content", {}, {960, 680});
    gate->window = content;

    // The number in words, for a grown-up who reads English or Arabic; its digits are never shown.
    gate->english = words(*content, "English", 250, "NotoSans-Regular.ttf");
    gate->arabic = words(*content, "Arabic", 180, "");

    for (int i = 0; i < GateQuestion::kDigits; ++i) {
        auto* box = SceneWidgets::image(*content, "Slot " + std::to_string(i + 1), "Sprites/UI/gate_slot",
                                        {(i - 1) * 110.f, 75}, {96, 110});
        auto* digit = SceneWidgets::label(*box->gameObject(), "Digit", "_", {0, 0}, {90, 100}, 64);
        digit->color = kInk;
        digit->font = "NotoSans-Regular.ttf";
        gate->slots[i] = digit;
    }

    // Two rows of five keys, 1 to 9 and then 0, as on a telephone's pad laid flat.
    for (int k = 0; k < 10; ++k) {
        const int digit = (k + 1) % 10;
        const Vec2 at{(k % 5 - 2) * kKeyStep, k < 5 ? -75.f : -215.f};
        auto* key = SceneWidgets::key(
            *content, "Key " + std::to_string(digit), "Sprites/UI/button_round_blank", at,
            [ref, digit] {
                if (ref) ref->Digit(digit);
            },
            kKeySize);
        auto* label =
            SceneWidgets::label(*key->gameObject(), "Digit", std::to_string(digit), {0, 4}, {100, 90}, 60);
        label->color = kInk;
        label->font = "NotoSans-Regular.ttf";
    }

    SceneWidgets::button(
        *content, "Button - Close", "Sprites/UI/button_close", {430, 290},
        [ref] {
            if (ref) ref->Close();
        },
        110);
    return popup;
}
