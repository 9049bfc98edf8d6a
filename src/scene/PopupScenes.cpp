/*
 * Builds the confirmation, pause, settings and monster status popups on the frame that
 * SceneWidgets::popup makes, which starts switched off. Each builder adds a controller component,
 * fills its fields with the pictures, sounds and objects it works on, and wires the buttons either
 * to that controller or to the screen flow. The flow is looked up when a button is tapped, while
 * popups and controllers are held through Refs that are tested before use. Pause and settings
 * share one pair of music and sound switches.
 */
#include "scene/PopupScenes.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scene/SadMonsterTemplates.h"
#include "scene/SceneWidgets.h"
#include "screens/UIConfirmationPopup.h"
#include "screens/UIController.h"
#include "screens/UIPauseController.h"
#include "screens/UIProfileSelectionController.h"
#include "screens/UISettingsController.h"
#include "screens/UIStatusController.h"

using platform::GameObject;
using platform::Vec2;

namespace {

constexpr const char* kVoice = "Sounds/Voice/Instructions/";

// May return null, so each caller tests the result. Asking again at each tap means no button keeps
// a pointer to the flow.
UIController* flow() {
    return UIController::Instance.get();
}

// The music and sound switches side by side; their pictures follow the stored switches.
void addSwitches(GameObject& popup, UIPauseController& controller, float y) {
    auto* music = SceneWidgets::button(popup, "Button - Music", "Sprites/UI/button_music_on", {-110, y}, [] {
        if (auto* f = flow()) f->MusicButtonClick();
    });
    auto* sound = SceneWidgets::button(popup, "Button - Sound", "Sprites/UI/button_sound_on", {110, y}, [] {
        if (auto* f = flow()) f->SoundButtonClick();
    });
    // The picture sits on the button's own object, where key() put it, so these fields point at
    // the very image the child taps.
    controller.MusicButtonImage = music->GetComponent<platform::Image>();
    controller.SoundButtonImage = sound->GetComponent<platform::Image>();
    // The colours are redrawn after the flow has flipped the switch.
    music->onClick.AddListener([c = platform::Ref<UIPauseController>(&controller)] {
        if (c) c->ChangeMusicButtonColor();
    });
    sound->onClick.AddListener([c = platform::Ref<UIPauseController>(&controller)] {
        if (c) c->ChangeSoundButtonColor();
    });
}

// At {330, 230} the 120-wide button reaches 390 and 290, so it overhangs the corner of a 760 by
// 560 window by 10 each way.
void closeButton(GameObject& popup, Vec2 at) {
    SceneWidgets::button(
        popup, "Button - Close", "Sprites/UI/button_close", at,
        [p = platform::Ref<GameObject>(&popup)] {
            if (auto* f = flow(); f && p) f->ClosePopup(p.get());
        },
        120);
}

} // namespace

// Returns the controller rather than the popup's object, unlike the other builders here. The
// picture and the question share the same area, so the question starts hidden and empty and the
// picture is what shows at first.
UIConfirmationPopup* PopupScenes::confirmation(GameObject& canvas) {
    GameObject* popup = SceneWidgets::popup(canvas, "ConfirmationPopup", {700, 460}, true);
    auto* controller = popup->AddComponent<UIConfirmationPopup>();
    // kVoice is a plain character pointer, so it is made a string first; two such pointers cannot
    // be joined with +.
    controller->sndRUShure = std::string(kVoice) + "AreYouSure";
    controller->picture =
        SceneWidgets::image(*popup, "Picture", "Sprites/UI/emotion_sad", {0, 90}, {170, 170})->gameObject();
    // A grown-up's question, large and dark on the popup's own plate.
    auto* question = SceneWidgets::label(*popup, "Question", "", {0, 80}, {620, 230}, 34);
    question->color = platform::Color::rgb255(0x38, 0x29, 0x5c);
    question->gameObject()->SetActive(false);
    controller->questionText = question;
    auto ref = platform::Ref<UIConfirmationPopup>(controller);
    SceneWidgets::button(*popup, "Button - No", "Sprites/UI/button_no", {-150, -100}, [ref] {
        if (ref) ref->Cancel();
    });
    SceneWidgets::button(*popup, "Button - Yes", "Sprites/UI/button_yes", {150, -100}, [ref] {
        if (ref) ref->Confirm();
    });
    return controller;
}

// Continue closes this popup through the flow, while the map button leaves the level by
// QuitLevelClick. There is no corner cross here, so Continue is the button that closes it.
GameObject* PopupScenes::pause(GameObject& canvas) {
    GameObject* popup = SceneWidgets::popup(canvas, "PausePopup", {760, 560}, true);
    auto* controller = popup->AddComponent<UIPauseController>();
    SceneWidgets::button(*popup, "Button - Continue", "Sprites/UI/button_play", {-110, 100},
                         [p = platform::Ref<GameObject>(popup)] {
                             if (auto* f = flow(); f && p) f->ClosePopup(p.get());
                         });
    SceneWidgets::button(*popup, "Button - Map", "Sprites/UI/button_map", {110, 100}, [] {
        if (auto* f = flow()) f->QuitLevelClick();
    });
    addSwitches(*popup, *controller, -110);
    return popup;
}

GameObject* PopupScenes::settings(GameObject& canvas) {
    GameObject* popup = SceneWidgets::popup(canvas, "SettingsPopup", {760, 560}, true);
    auto* controller = popup->AddComponent<UISettingsController>();
    // The child's own picture: tapping it lets another child take the game.
    auto* profile =
        SceneWidgets::button(*popup, "Button - Profile", "Sprites/Profiles/profile_0", {0, 100}, [] {
            auto* f = flow();
            if (!f) return;
            // The order matters: the popup is shown first, then the selection controller is looked
            // up and its NextScreen set. Setting it last means the value given here stands over
            // anything ShowPopup may have put there.
            f->ShowPopup(f->SelectProfilePopup.get());
            if (auto* selection = UIProfileSelectionController::Instance.get())
                selection->NextScreen = f->CurrentPanel();
        });
    controller->ProfileIcon = profile->GetComponent<platform::Image>();
    addSwitches(*popup, *controller, -110);
    closeButton(*popup, {330, 230});
    return popup;
}

// The title and icon start with the sad pictures, and the controller receives a title, an icon and
// a voice clip for each of the three moods, so it can swap them without knowing any paths itself.
// OK goes to the controller, the cross straight to the flow.
GameObject* PopupScenes::monsterStatus(GameObject& canvas) {
    GameObject* popup = SceneWidgets::popup(canvas, "MonsterStatusPopup", {760, 560}, true);
    auto* controller = popup->AddComponent<UIStatusController>();
    controller->TitleImg =
        SceneWidgets::image(*popup, "Title", "Sprites/UI/status_title_sad", {0, 190}, {560, 175});
    controller->IconImg =
        SceneWidgets::image(*popup, "Icon", "Sprites/UI/emotion_sad", {220, 40}, {150, 150});
    controller->Title_Angry = "Sprites/UI/status_title_angry";
    controller->Title_Bored = "Sprites/UI/status_title_bored";
    controller->Title_Sad = "Sprites/UI/status_title_sad";
    controller->Icon_Angry = "Sprites/UI/emotion_angry";
    controller->Icon_Bored = "Sprites/UI/emotion_bored";
    controller->Icon_Sad = "Sprites/UI/emotion_sad";
    controller->Sound_Angry = std::string(kVoice) + "MonsterAngry";
    controller->Sound_Bored = std::string(kVoice) + "MonsterBored";
    controller->Sound_Sad = std::string(kVoice) + "MonsterSad";
    // The monster that misses the child stands in the middle, its mood beside it.
    controller->SadMonster_m1e4 = SadMonsterTemplates::path("Magnet");
    controller->SadMonster_m2e4 = SadMonsterTemplates::path("Ice");
    controller->SadMonster_m3e4 = SadMonsterTemplates::path("Hypnosis");
    controller->SadMonster_m4e4 = SadMonsterTemplates::path("Fire");
    controller->SadMonster_m5e4 = SadMonsterTemplates::path("Larva");
    controller->SadMonster_m6e4 = SadMonsterTemplates::path("Knight");
    // An empty widget with no picture of its own, handed to the controller as the place for the
    // monster.
    controller->MonsterHolder = SceneWidgets::widget(*popup, "MonsterHolder", {-40, 30}, {250, 250});
    auto ref = platform::Ref<UIStatusController>(controller);
    controller->ButtonOK =
        SceneWidgets::button(*popup, "Button - OK", "Sprites/UI/button_ok", {0, -170}, [ref] {
            if (ref) ref->OnOKClick();
        })->gameObject();
    closeButton(*popup, {330, 230});
    return popup;
}
