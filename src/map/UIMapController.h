#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace platform {
class Button;
class ScrollRect;
} // namespace platform

// The level map: when it opens it scrolls to the level played last and, for a child who has won no
// level yet, points the hand at the first pin; once, it shows how a grown monster that misses the child
// feels. Its monsters button opens the mini-games.
class UIMapController : public platform::Component {
public:
    static constexpr const char* kPinPrefix = "Pin - Level ";
    // How far above the first pin the hand points.
    static constexpr float kHandAbovePin = 30;

    platform::Ref<platform::Button> btnCollection;
    platform::Ref<platform::ScrollRect> mapScroll;
    bool isStatusPopupShow = false;

    void OnEnable() override;
    void OnDisable() override;
    void updatePosition();
    void SnapTo(platform::GameObject* target);
    void OnSELClick();
    void ShowStatusPopup();
};
