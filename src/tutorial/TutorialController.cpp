#include "tutorial/TutorialController.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "shared/PlayHost.h"
#include "shared/SceneNames.h"
#include "tutorial/Tutorial.h"

using platform::GameObject;

TutorialController::TutorialState TutorialController::getState() const {
    const Tutorial* run = currentTutorial.get();
    return run ? run->State : TutorialState::Inactive;
}

void TutorialController::Start() {
    // Waking, the screen flow switched off everything on the canvas; the hand's own layer is no screen.
    if (GameObject* home = handHome(); home && home != scene()->Find(scene_names::kCanvas, true))
        home->SetActive(true);
}

void TutorialController::rememberHome() {
    if (mHandHome) return;
    GameObject* hand = tutorialHandImage.get();
    if (!hand) return;
    // The hand's first parent is its home; a scene without one lends it the canvas.
    GameObject* home = hand->parent();
    if (!home || home == &hand->scene()->root())
        home = scene() ? scene()->Find(scene_names::kCanvas, true) : nullptr;
    mHandHome = home;
    mHandHomeIndex = home && hand->parent() == home ? hand->GetSiblingIndex() : -1;
}

GameObject* TutorialController::handHome() {
    rememberHome();
    return mHandHome.get();
}

void TutorialController::stopTutorial() {
    Tutorial* run = currentTutorial.get();
    currentTutorial.reset();
    if (!run) return;
    // Nothing of it runs again, not even later in this frame, before it is gone.
    run->StopAllCoroutines();
    run->setEnabled(false);
    scene()->Destroy(run);
}

Tutorial* TutorialController::replaceTutorial() {
    stopTutorial();
    auto* run = gameObject()->AddComponent<Tutorial>();
    run->tutorialHandImage = tutorialHandImage;
    currentTutorial = run;
    return run;
}

void TutorialController::StartTutorial() {
    if (GameObject* panel = PanelTutorial.get()) panel->SetActive(true);
    if (GameObject* hand = tutorialHandImage.get()) hand->SetActive(true);
    replaceTutorial()->InitGame();
}

void TutorialController::startAtMonsterHole() {
    if (GameObject* panel = PanelTutorial.get()) panel->SetActive(true);
    if (GameObject* hand = tutorialHandImage.get()) {
        if (GameObject* home = handHome(); home && hand->parent() != home) hand->SetParent(home);
        auto* game = PlayHost::current();
        if (platform::Button* hole = game ? game->MonsterHoleButton.get() : nullptr)
            hand->transform.setPosition(hole->transform().position());
        hand->SetActive(true);
    }
}

void TutorialController::StartTutorial(GameType gameType) {
    startAtMonsterHole();
    Tutorial* run = replaceTutorial();
    if (gameType != GameType::CountTo10) return;
    run->State = TutorialState::InGame;
    run->StartCoroutine(run->FeedCountToTenGameLetters());
}

void TutorialController::StartTutorial(GameObject* zone) {
    startAtMonsterHole();
    Tutorial* run = replaceTutorial();
    run->State = TutorialState::InGame;
    run->StartCoroutine(run->FeedPettingMonster(zone));
}

void TutorialController::EndTutorial() {
    if (GameObject* hand = tutorialHandImage.get()) {
        // Back from whatever it pointed inside, so it is not destroyed with that screen.
        if (GameObject* home = handHome(); home && hand->parent() != home) {
            hand->SetParent(home);
            if (mHandHomeIndex >= 0) hand->SetSiblingIndex(mHandHomeIndex);
        }
        hand->SetActive(false);
    }
    stopTutorial();
}

void TutorialController::PointAt(platform::Vec2 at, bool startPointing, GameObject* parent) {
    GameObject* hand = tutorialHandImage.get();
    if (!hand) return;
    // Its home is known before it moves inside anything, so that it can go back there.
    GameObject* home = handHome();
    hand->SetActive(true);
    GameObject* into = parent ? parent : home;
    if (into && hand->parent() != into) hand->SetParent(into);
    hand->transform.localPosition = platform::Vec3{at};
    if (startPointing) replaceTutorial()->PointAt(at, parent);
}
