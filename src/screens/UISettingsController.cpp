/*
 * The base call colours the switches first; an empty profile sprite leaves the icon's picture as
 * it was.
 */
#include "screens/UISettingsController.h"

#include "platform/ui/Image.h"
#include "progress/UsersController.h"

void UISettingsController::OnEnable() {
    UIPauseController::OnEnable();
    auto* icon = ProfileIcon.get();
    auto* users = UsersController::Instance.get();
    if (!icon || !users) return;
    if (std::string sprite = users->CurrentProfileSprite(); !sprite.empty()) icon->sprite = sprite;
}
