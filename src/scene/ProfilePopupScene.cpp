/*
 * Builds the popup where a child picks a profile, with one picture button per profile id. Each
 * button carries a UIProfileSelectionButton that is given its id, its picture, the ring and the
 * star with its number, and the popup's controller collects these components in id order. The
 * popup is made without the play-holding component, and its cross closes it through the flow.
 */
#include "scene/ScreenScenes.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/UsersController.h"
#include "scene/SceneWidgets.h"
#include "screens/UIController.h"
#include "screens/UIProfileSelectionButton.h"
#include "screens/UIProfileSelectionController.h"

using platform::GameObject;
using platform::Vec2;

GameObject* ScreenScenes::profiles(GameObject& canvas) {
    GameObject* popup = SceneWidgets::popup(canvas, "SelectProfilePopup", {1060, 620}, false);
    auto* controller = popup->AddComponent<UIProfileSelectionController>();
    controller->TitleSound = "Sounds/Voice/Instructions/WhoIsPlaying";
    SceneWidgets::image(*popup, "Title", "Sprites/UI/button_profile", {0, 200}, {150, 150});
    for (int id = 0; id < UsersController::kProfileCount; ++id) {
        // Ids 0 to 3 land at -360, -120, 120 and 360, a row centred on the popup. Tiles of 220 at
        // steps of 240 leave 20 between them.
        const Vec2 at{-360 + 240 * static_cast<float>(id), -40};
        // key() skips an empty onClick, so nullptr leaves the button with its click sound and
        // double-tap guard but no action from here.
        auto* button =
            SceneWidgets::button(*popup, "Button - Profile " + std::to_string(id),
                                 "Sprites/Profiles/profile_" + std::to_string(id), at, nullptr, 220);
        GameObject* o = button->gameObject();
        o->AddComponent<platform::CanvasGroup>();
        auto* profile = o->AddComponent<UIProfileSelectionButton>();
        profile->ProfileId = id;
        profile->ImageIcon = o->GetComponent<platform::Image>();
        // The ring round the child playing now.
        auto* ring = SceneWidgets::image(*o, "Selected", "Sprites/UI/start_ring_fill", {}, {250, 250});
        ring->color = platform::Color::rgb255(255, 210, 77);
        profile->ImageSelected = ring;
        // How far this child has come: a star with the number of levels open.
        profile->ImageLevel =
            SceneWidgets::image(*o, "Level", "Sprites/UI/star_filled", {80, -80}, {100, 100});
        // The label is a child of the star, so its position counts from the star's centre and it
        // moves along with it. Its text starts empty.
        profile->TextLevel =
            SceneWidgets::label(*profile->ImageLevel->gameObject(), "Text", "", {0, -6}, {80, 60}, 40);
        profile->TextLevel->color = platform::Color::rgb255(0x5a, 0x3d, 0x7a);
        // The profile button listens to its own button: a second listener here would choose twice.
        controller->profiles.emplace_back(profile);
    }
    SceneWidgets::button(
        *popup, "Button - Close", "Sprites/UI/button_close", {460, 240},
        [p = platform::Ref<GameObject>(popup)] {
            if (auto* f = UIController::Instance.get(); f && p) f->ClosePopup(p.get());
        },
        120);
    return popup;
}
