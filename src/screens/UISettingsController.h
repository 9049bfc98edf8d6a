#pragma once
#include "screens/UIPauseController.h"

// The settings popup: the pause popup's switches plus the current profile's picture.
class UISettingsController : public UIPauseController {
public:
    platform::Ref<platform::Image> ProfileIcon;

    void OnEnable() override;
};
