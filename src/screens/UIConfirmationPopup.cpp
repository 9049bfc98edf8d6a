/*
 * Runs the confirmation popup: opening it pauses the game, plays the voice and shows either the
 * written question or the picture, and both answers close it through the flow.
 */
#include "screens/UIConfirmationPopup.h"

#include "levelplay/GameplayController.h"
#include "platform/Input.h"
#include "screens/UIController.h"
#include "services/AudioController.h"

void UIConfirmationPopup::OnEnable() {
    // Held until a pause marker on the popup lets go; this popup only ever sets it.
    if (auto* game = GameplayController::Instance.get()) game->IsPausePopup(true);
    if (auto* audio = AudioController::Instance.get(); audio && !sndRUShure.empty())
        audio->PlaySound(sndRUShure);
    if (auto* text = questionText.get()) {
        text->text = question;
        text->gameObject()->SetActive(!question.empty());
    }
    if (auto* face = picture.get()) face->SetActive(question.empty());
}

void UIConfirmationPopup::Update() {
    if (platform::Input::takeBackKey()) Cancel();
}

void UIConfirmationPopup::Cancel() {
    question.clear();
    if (auto* flow = UIController::Instance.get()) flow->ClosePopup(gameObject());
}

void UIConfirmationPopup::Confirm() {
    // Cleared on closing, so the next opening falls back to the picture unless a new question is
    // set.
    question.clear();
    auto* flow = UIController::Instance.get();
    if (flow) flow->ClosePopup(gameObject());
    if (auto* next = mNextPanelToShow.get(); next && flow) flow->ShowPanel(next);
    if (onConfirm) {
        // Moved out and emptied before the call, so it runs once and may itself set a new
        // onConfirm.
        auto callback = std::move(onConfirm);
        onConfirm = nullptr;
        callback();
    }
}
