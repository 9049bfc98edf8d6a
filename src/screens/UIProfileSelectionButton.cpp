/*
 * Hands its click to the profile selection controller, which in turn calls MarkSelected or
 * MarkUnSelected. Both go through mark, so highlight, badge, opacity and interactability change
 * together.
 */
#include "screens/UIProfileSelectionButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/UserInfo.h"
#include "screens/UIProfileSelectionController.h"

#include <string>

void UIProfileSelectionButton::Awake() {
    if (auto* button = Btn()) button->onClick.AddListener([this] { OnClick(); });
}

platform::CanvasGroup* UIProfileSelectionButton::CG() {
    // Looked up on first use and then kept, so marking does not depend on Awake having run. While
    // nothing is found the ref stays empty and the next call looks again.
    if (!cg) cg = GetComponent<platform::CanvasGroup>();
    return cg.get();
}

platform::Button* UIProfileSelectionButton::Btn() {
    if (!btn) btn = GetComponent<platform::Button>();
    return btn.get();
}

void UIProfileSelectionButton::mark(bool selected) {
    if (auto* highlight = ImageSelected.get()) highlight->gameObject()->SetActive(selected);
    UpdateLevel();
    if (auto* group = CG()) group->alpha = selected ? 0.5f : 1.f;
    // A selected button is also made unpressable, so a marked profile cannot be clicked again.
    if (auto* button = Btn()) button->interactable = !selected;
}

void UIProfileSelectionButton::MarkSelected() {
    mark(true);
}

void UIProfileSelectionButton::MarkUnSelected() {
    mark(false);
}

void UIProfileSelectionButton::UpdateLevel() {
    auto* badge = ImageLevel.get();
    auto* info = UserInfo::Instance.get();
    if (!badge || !info) return;
    const int open = info->GetHighestOpenLevel(ProfileId);
    // At 0 or below the badge is hidden and its text left alone; at 7 it is on and reads 7.
    badge->gameObject()->SetActive(open > 0);
    if (auto* text = TextLevel.get(); text && open > 0) text->text = std::to_string(open);
}

void UIProfileSelectionButton::OnClick() {
    if (auto* selection = UIProfileSelectionController::Instance.get()) selection->OnChangeProfile(this);
}
