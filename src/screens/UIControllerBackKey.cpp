#include "platform/GameObject.h"
#include "platform/Input.h"
#include "screens/UIConfirmationPopup.h"
#include "screens/UIController.h"
#include "screens/UIPauseController.h"

using platform::GameObject;

// The pause and settings popups, the confirmation and the grown-ups' gate answer the back key
// themselves (closing, cancelling); the level's end waits for one of its own buttons, since closing it
// would leave the child before a finished level with nothing to press.
bool UIController::closesByItself(GameObject* popup) const {
    if (popup->GetComponent<UIPauseController>() || popup->GetComponent<UIConfirmationPopup>()) return true;
    return popup == ParentsGatePopup.get() || popup == LevelEndPopup.get();
}

void UIController::Update() {
    if (!platform::Input::backKeyDown()) return;
    if (GameObject* effect = ScreenTransitionEffect.get(); effect && effect->activeSelf()) return;
    GameObject* front = mPopupOver ? mPopupOver.get() : mOpenPopup.get();
    if (front && front->activeSelf()) {
        if (closesByItself(front)) return;
        platform::Input::takeBackKey();
        ClosePopup(front);
        return;
    }
    if (mCurrentPanel && mCurrentPanel == MapPanel) {
        platform::Input::takeBackKey();
        ShowPanel(SplashPanel.get());
    }
}
