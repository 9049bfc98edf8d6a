/*
 * A click is stored in currentButton and leads to ChangeProfile, either at once or when the
 * confirmation popup calls onConfirm. ChangeProfile saves, switches the user and adds the first
 * friends before UIController is told, so the screen change starts with the new profile in place.
 */
#include "screens/UIProfileSelectionController.h"

#include "platform/KeyValueStore.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "screens/UIConfirmationPopup.h"
#include "screens/UIController.h"
#include "screens/UIProfileSelectionButton.h"
#include "services/Analitics.h"
#include "services/AudioController.h"

#include <string>

void UIProfileSelectionController::Awake() {
    Instance = this;
}

void UIProfileSelectionController::OnDestroy() {
    // Another instance may have registered since; only the registered one clears the pointer.
    if (Instance.get() == this) Instance.reset();
}

void UIProfileSelectionController::OnEnable() {
    if (auto* audio = AudioController::Instance.get(); audio && !TitleSound.empty())
        audio->PlaySound(TitleSound);
    UpdateAllProfiles();
}

// currentButton is left alone, because a pending confirmation reads it after this popup has
// closed.
void UIProfileSelectionController::OnDisable() {
    NextScreen.reset();
    allowToSelectCurrentProfile = false;
}

void UIProfileSelectionController::UpdateAllProfiles() {
    const int current = UsersController::current();
    for (auto& ref : profiles)
        if (auto* button = ref.get()) {
            if (allowToSelectCurrentProfile && button->ProfileId == current)
                button->MarkSelected();
            else
                button->MarkUnSelected();
        }
}

void UIProfileSelectionController::OnChangeProfile(UIProfileSelectionButton* button) {
    if (!button) return;
    currentButton = button;
    auto* flow = UIController::Instance.get();
    UIConfirmationPopup* confirmation = flow ? flow->ConfirmationPopup.get() : nullptr;
    // With profile 2 current, a click on 2 goes straight through, while a click on 3 asks first
    // unless the skip flag is set.
    if (button->ProfileId == UsersController::current() || skipConfirmationPopup) {
        ChangeProfile();
    } else if (confirmation) {
        // Opening the confirmation closes this popup; the choice waits in currentButton.
        confirmation->mNextPanelToShow.reset();
        // The callback holds a plain this pointer, so the controller must still exist when the
        // child confirms.
        confirmation->onConfirm = [this] { ChangeProfile(); };
        flow->ShowPopup(confirmation->gameObject());
    }
    skipConfirmationPopup = false;
}

void UIProfileSelectionController::ChangeProfile() {
    auto* button = currentButton.get();
    if (!button) return;
    const int profileId = button->ProfileId;
    // Saved before the switch, while the old profile is still the current one.
    platform::KeyValueStore::instance().Save();
    if (auto* users = UsersController::Instance.get()) users->CurrentProfileId(profileId);
    if (auto* info = UserInfo::Instance.get()) info->AddFirstFriendsToCollection();
    if (auto* flow = UIController::Instance.get()) {
        // OnDisable empties NextScreen, so it is handed over before the popup is closed.
        flow->OnChangeProfile(NextScreen.get());
        flow->ClosePopup(gameObject());
    }
    NextScreen.reset();
    if (auto* analitics = Analitics::Instance.get())
        analitics->treckEvent(AnaliticsCategory::Profiles, "Select Profile_" + std::to_string(profileId),
                              std::to_string(profileId), 0);
}
