/*
 * Colours the two button images from the stored music and sound switches when the popup is
 * enabled. The colours are not polled afterwards, so code that flips a switch while the popup is
 * open must call the matching Change method.
 */
#include "screens/UIPauseController.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Image.h"
#include "progress/UserInfo.h"
#include "screens/UIController.h"

void UIPauseController::OnEnable() {
    gameObject()->SetAsLastSibling();
    ChangeMusicButtonColor();
    ChangeSoundButtonColor();
}

void UIPauseController::Update() {
    if (!platform::Input::takeBackKey()) return;
    if (auto* flow = UIController::Instance.get()) flow->ClosePopup(gameObject());
}

void UIPauseController::ChangeMusicButtonColor() {
    auto* image = MusicButtonImage.get();
    auto* info = UserInfo::Instance.get();
    // Without the image or the user info the colour stays as it was.
    if (image && info) image->color = info->IsMusicEnable() ? MusicOnColor : MusicOffColor;
}

void UIPauseController::ChangeSoundButtonColor() {
    auto* image = SoundButtonImage.get();
    auto* info = UserInfo::Instance.get();
    if (image && info) image->color = info->IsSoundEnable() ? SoundOnColor : SoundOffColor;
}
