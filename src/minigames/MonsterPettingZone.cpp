/*
 * Turns touches on one zone into calls to the petting game: a value when a pat is made, zero when
 * the joy ends. The stroke flag, raised by the first drag move and lowered at the drag's end,
 * keeps the two kinds of pat apart.
 */
#include "minigames/MonsterPettingZone.h"

#include "minigames/MonsterPettingGame.h"
#include "platform/GameObject.h"
#include "tutorial/TutorialController.h"

void MonsterPettingZone::OnEnable() {
    isTutorial = false;
    isSwipe = false;
}

void MonsterPettingZone::OnDisable() {
    CancelInvoke();
}

void MonsterPettingZone::setEmotion(int value) {
    if (auto* game = MonsterPettingGame::Instance.get()) game->SetEmotion(*this, value);
}

void MonsterPettingZone::endLesson() {
    if (!isTutorial) return;
    if (auto* tutorial = TutorialController::Instance.get()) tutorial->EndTutorial();
    isTutorial = false;
}

void MonsterPettingZone::OnPointerUp(platform::PointerEventData&) {
    if (!isTapEnable || isSwipe) return;
    // The emotion goes out before endLesson, since the game reads isTutorial to store the lesson
    // as learned.
    setEmotion(tapValue);
    Invoke("StopSwipe", kTapSeconds, [this] { StopSwipe(); });
    endLesson();
}

void MonsterPettingZone::OnDrag(platform::PointerEventData&) {
    if (!isSwipeEnable || isSwipe) return;
    // Raised before the game is told, because SetEmotion asks swiping() which sound to play.
    isSwipe = true;
    setEmotion(swipeValue);
    endLesson();
}

void MonsterPettingZone::OnEndDrag(platform::PointerEventData&) {
    if (!isSwipe) return;
    if (isSwipeEnable) StopSwipe();
    isSwipe = false;
}

void MonsterPettingZone::StopSwipe() {
    setEmotion(0);
}

void MonsterPettingZone::startTutorial() {
    isTutorial = true;
    auto* tutorial = TutorialController::Instance.get();
    if (!tutorial) return;
    switch (tutorialType) {
    case TutorialType::Tap:
        tutorial->PointAt(gameObject()->transform.localPosition.xy(), true, gameObject()->parent());
        break;
    case TutorialType::Swipe:
        tutorial->StartTutorial(gameObject());
        break;
    case TutorialType::None:
        break;
    }
}
