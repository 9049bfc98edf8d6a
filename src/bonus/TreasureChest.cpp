/*
 * Runs a chest popup that opens after a set number of taps, awards a random score and then fades
 * out. Start puts it in its closed state and records the pose that shaking swings around. onClick
 * counts taps in clicksHad: earlier ones start a shake, the deciding one opens the chest and adds
 * the score. Update reads toShake and clicksHad every frame to drive the shake and the fade, and
 * hide ends the popup by calling onDone and destroying the object.
 */
#include "bonus/TreasureChest.h"

#include "content/GameplaySettings.h"
#include "letters/UIScoreAnimationController.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "services/AudioController.h"
#include "services/DestroyAfter.h"
#include "shared/PlayHost.h"
#include "tutorial/TutorialController.h"

#include <cmath>

void TreasureChest::Start() {
    clicksHad = 0;
    toShake = false;
    isDone = false;
    if (auto* closed = BoxClose.get()) {
        closed->SetActive(true);
        // The shake is computed from this pose and ends on it, so a closed box moved after Start
        // would jump back here on the first tap.
        initPosition = closed->transform.position();
        initRotation = closed->transform.localEulerAngles;
    }
    if (auto* open = BoxOpen.get()) open->SetActive(false);
    cg = GetComponent<platform::CanvasGroup>();
    play(SoundOpenSFX);
    if (auto* particles = ParticlesOpen.get()) particles->SetActive(false);
    Invoke("playOpenVoice", kOpenVoiceDelay, [this] { playOpenVoice(); });
}

void TreasureChest::play(const std::string& clip) {
    if (auto* audio = AudioController::Instance.get(); audio && !clip.empty()) audio->PlaySound(clip);
}

void TreasureChest::playOpenVoice() {
    play(SoundOpen);
}

void TreasureChest::onClick() {
    if (isDone) return;
    ++clicksHad;
    // Equality lets just one tap open the chest and pay out. If the setting were 3, taps one and
    // two would shake it and the third would open it.
    if (clicksHad == GameplaySettings::TreasureChest_ClicksToOpen) {
        OpenChest();
        play(SoundSucsess);
        play(SoundSucsessSFX);
        if (auto* particles = ParticlesOpen.get()) particles->SetActive(true);
    } else {
        startShake();
        play(SoundClick);
    }
}

void TreasureChest::OpenChest() {
    if (auto* closed = BoxClose.get()) closed->SetActive(false);
    if (auto* open = BoxOpen.get()) open->SetActive(true);
    addScore(getRandomScore());
    if (auto* group = cg.get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

int TreasureChest::getRandomScore() {
    const int score = platform::Random::Range(GameplaySettings::TreasureChest_ScoreMin,
                                              GameplaySettings::TreasureChest_ScoreMax + 1);
    // Integer division drops the units, so a draw of 47 becomes 4 * 10 = 40.
    return score / 10 * 10;
}

void TreasureChest::addScore(int score) {
    addScorebubble(transform(), score);
    if (auto* game = PlayHost::current()) game->IncreaseLevelScore(score, true);
}

void TreasureChest::addScorebubble(platform::Transform& parent, int score) {
    platform::Scene* s = scene();
    platform::GameObject* bubble =
        s ? s->Instantiate("Gameplay/ScoreAnimation", &parent.gameObject()) : nullptr;
    if (!bubble) return;
    // addScore passes the chest's own transform, which skips this step; under another parent the
    // bubble is moved to the chest's position.
    if (&parent != &transform()) bubble->transform.setPosition(transform().position());
    bubble->AddComponent<DestroyAfter>()->After = kBubbleSeconds;
    if (auto* anim = bubble->GetComponent<UIScoreAnimationController>()) anim->Play(score);
}

void TreasureChest::startShake() {
    toShake = true;
    Invoke("stoptShake", kShakeSeconds, [this] { stoptShake(); });
}

void TreasureChest::stoptShake() {
    toShake = false;
    if (auto* closed = BoxClose.get()) {
        closed->transform.setPosition(initPosition);
        closed->transform.localEulerAngles = initRotation;
    }
}

void TreasureChest::Update() {
    if (toShake)
        if (auto* closed = BoxClose.get()) {
            const float t = platform::Time::time();
            // Offsets from the saved position instead of the current one, so the swing stays
            // within 8 units either side and does not drift.
            closed->transform.setPosition(initPosition +
                                          platform::Vec3{std::sin(t * shakeSpeedY) * kShakeReach, 0, 0});
            closed->transform.localEulerAngles = {0, 0, std::sin(t * shakeSpeedZ)};
        }
    // One fade a frame once open: together they take the alpha down in about a second.
    if (clicksHad >= GameplaySettings::TreasureChest_ClicksToOpen) StartCoroutine(hide());
}

platform::Routine TreasureChest::hide() {
    // Each frame's routine waits separately, so the first alpha step comes about three seconds
    // after opening and the others follow frame by frame.
    co_await platform::WaitSeconds(kHideDelay);
    auto* group = cg.get();
    if (group) group->alpha -= platform::Time::deltaTime();
    // Routines that leave some alpha stop here. Without a canvas group there is nothing to fade,
    // and the first routine goes straight on to the ending.
    if (group && group->alpha > 0) co_return;
    if (onDone && !isDone) {
        isDone = true;
        // The flag is set before the call, so later routines cannot report again, and the local
        // copy survives if the callback replaces onDone.
        auto done = onDone;
        done();
    }
    if (isTutorial)
        if (auto* tutorial = TutorialController::Instance.get()) tutorial->EndTutorial();
    if (platform::Scene* s = scene()) s->Destroy(gameObject());
}

void TreasureChest::addTutorial() {
    if (auto* tutorial = TutorialController::Instance.get()) {
        // Inside the chest, so the hand stays with it wherever the popup is placed.
        tutorial->PointAt({-kTutorialOffset.x, -kTutorialOffset.y}, false, gameObject());
    }
    isTutorial = true;
}
