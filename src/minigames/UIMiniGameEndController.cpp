/*
 * Stages the win around the figure already in the scene. Enabling the panel sets the figure's
 * animator values, starts the particles and fanfare, resets the scale and camera size, and queues
 * one step. The next Update takes that step off the queue, which sends the figure to its end
 * position and adds a zoom to this object. Disabling cancels the pending music change and puts the
 * camera back.
 */
#include "minigames/UIMiniGameEndController.h"

#include "monsters/MonsterPosition.h"
#include "monsters/MonsterSpritesController.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "services/AudioController.h"
#include "shared/SceneNames.h"
#include "widgets/UIZoom.h"
#include "widgets/UIZoomIn.h"

using platform::GameObject;

namespace {
GameObject* figure(const platform::Component& c) {
    auto* s = c.scene();
    return s ? s->Find(scene_names::kMonster) : nullptr;
}
} // namespace

void UIMiniGameEndController::OnEnable() {
    statusQueue.clear();
    if (GameObject* fig = figure(*this)) {
        if (auto* sprites = fig->GetComponent<MonsterSpritesController>()) monster = sprites->monster;
        if (auto* animator = fig->GetComponentInChildren<platform::Animator>()) {
            animator->SetBool("IsMiniGame", false);
            animator->SetInteger("IdleState", 0);
            animator->SetInteger("EmotionState", 2);
            animator->SetInteger("EatState", 0);
        }
    }
    if (GameObject* p = particles.get()) p->SetActive(true);
    // The zoom waits for Update, so the opening scale and the wide camera size set further down
    // are in place before it starts.
    statusQueue.push_back(status::FirstZoomIn);
    if (auto* audio = AudioController::Instance.get(); audio && !GameWonFanfare.empty())
        audio->PlaySound(GameWonFanfare);
    // The tune replaces the running music 1.4 seconds after opening; closing the panel sooner
    // drops the call through CancelInvoke.
    Invoke("UnPauseMusic", kWinMusicAfter, [this] { UnPauseMusic(); });
    gameObject()->transform.localScale = {kOpenScale, kOpenScale, kOpenScale};
    if (auto* camera = platform::Camera::main()) camera->orthographicSize = kWideSize;
}

void UIMiniGameEndController::OnDisable() {
    CancelInvoke();
    statusQueue.clear();
    if (auto* camera = platform::Camera::main()) {
        camera->orthographicSize = kWideSize;
        camera->gameObject()->transform.localPosition = {0, 0, -10};
        if (GameObject* p = particles.get()) p->SetActive(false);
    }
    // A zoom left half-way must not call back into a closed panel.
    while (auto* zoom = gameObject()->GetComponent<UIZoom>())
        scene()->Destroy(zoom);
    gameObject()->SetActive(false);
}

void UIMiniGameEndController::Update() {
    if (statusQueue.empty()) return;
    const status s = statusQueue.front();
    // The step leaves the queue before it runs, so a step queued by its handler would wait for the
    // next frame.
    statusQueue.pop_front();
    doStatusQueue(s);
}

void UIMiniGameEndController::doStatusQueue(status s) {
    if (s == status::FirstZoomIn) firstZoomIn();
}

void UIMiniGameEndController::firstZoomIn() {
    if (GameObject* fig = figure(*this))
        if (auto* position = fig->GetComponent<MonsterPosition>()) position->setEndPosition(true);
    auto* zoom = gameObject()->AddComponent<UIZoomIn>();
    zoom->onDone = [this] { onFirstZoomInDone(); };
    zoom->init(kZoomedSize);
}

void UIMiniGameEndController::UnPauseMusic() {
    // With no tune path set, the music already playing goes on.
    if (auto* audio = AudioController::Instance.get(); audio && !GameWinMusic.empty())
        audio->ChangeMusic(platform::AudioClip::loadStream(GameWinMusic), true, kWinMusicVolume);
}
