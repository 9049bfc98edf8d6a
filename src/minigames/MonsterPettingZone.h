#pragma once
#include "platform/Component.h"
#include "platform/PointerEvents.h"

#include <cstdint>

// A touch area over a part of the monster's body. A tap on it, or a stroke that starts on it, is a pat:
// the game hears of it and the monster reacts, for a moment after a tap and until the finger lifts
// after a stroke. A stroke counts once however long it lasts, and is never also a tap: the pointer's
// up comes before the end of its drag.
class MonsterPettingZone : public platform::Component,
                           public platform::IPointerDownHandler,
                           public platform::IPointerUpHandler,
                           public platform::IBeginDragHandler,
                           public platform::IDragHandler,
                           public platform::IEndDragHandler {
public:
    enum class TutorialType : int32_t { None = 0, Swipe = 1, Tap = 2 };

    // How long the monster shows its joy at a tap.
    static constexpr float kTapSeconds = 0.2f;

    bool isTapEnable = false;
    int tapValue = 1;
    bool isSwipeEnable = false;
    int swipeValue = 1;
    TutorialType tutorialType = TutorialType::Swipe;
    bool isTutorial = false;

    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(platform::PointerEventData&) override {}
    void OnPointerUp(platform::PointerEventData&) override;
    void OnBeginDrag(platform::PointerEventData&) override {}
    void OnDrag(platform::PointerEventData&) override;
    void OnEndDrag(platform::PointerEventData&) override;

    void StopSwipe();
    void startTutorial();
    // A stroke on the zone is in progress.
    bool swiping() const { return isSwipe; }

private:
    void setEmotion(int value);
    void endLesson();

    bool isSwipe = false;
};
