/*
 * Runs a timed shower of stones from opening to fade-out. Enabling resets the counters and
 * schedules the opening; after that a fixed step draws against a chance that grows with the number
 * released, and may create one stone wired back to this puzzle. Once the count reaches the
 * maximum, the steps start fade routines instead, and the one that finds the alpha used up reports
 * the end and destroys the object.
 */
#include "bonus/BonusPuzzle.h"

#include "bonus/BonusPuzzleStone.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/CanvasGroup.h"
#include "services/AudioController.h"
#include "widgets/UIPopInOut.h"

namespace {
void show(platform::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
} // namespace

void BonusPuzzle::Start() {
    cg = GetComponent<platform::CanvasGroup>();
    // Thresholds at 40% and 80% of the stones: with MaxStones 100 they are 40 and 80.
    speed1 = static_cast<float>(MaxStones) / 100 * 40;
    speed2 = static_cast<float>(MaxStones) / 100 * 80;
}

void BonusPuzzle::OnEnable() {
    // Two hands may catch stones at once.
    platform::Input::setMultiTouchEnabled(true);
    count = 0;
    isStart = false;
    isDone = false;
    show(CloseBox.get(), true);
    show(OpenBox.get(), false);
    show(OpenParticale.get(), false);
    if (auto* audio = AudioController::Instance.get(); audio && !titleSound.empty())
        audio->PlaySound(titleSound, 1, 1);
    Invoke("Init", kOpenDelay, [this] { Init(); });
}

void BonusPuzzle::Init() {
    isStart = true;
    show(OpenBox.get(), true);
    show(OpenParticale.get(), true);
    show(CloseBox.get(), false);
    if (auto* t = title.get())
        if (auto* pop = t->GetComponent<UIPopInOut>()) pop->PopOut();
    if (auto* audio = AudioController::Instance.get(); audio && !backSound.empty())
        audio->ChangeMusic(platform::AudioClip::loadStream(backSound), false, 0.7f);
}

void BonusPuzzle::OnDisable() {
    platform::Input::setMultiTouchEnabled(false);
    // No clip: the music fades out.
    if (auto* audio = AudioController::Instance.get()) audio->ChangeMusic(nullptr, false, 0.7f);
}

float BonusPuzzle::chance() const {
    const float released = static_cast<float>(count);
    // The comparisons are strict and the higher threshold is tested first: with Speed 0.1 and 100
    // stones, the chance is 0.1 up to 40 released, 0.15 from 41 to 80 and 0.2 after that.
    if (released > speed2) return Speed * 2;
    if (released > speed1) return Speed * 1.5f;
    return Speed;
}

void BonusPuzzle::FixedUpdate() {
    if (!isStart) return;
    if (count >= MaxStones) {
        // One more fade every step: together they take the alpha down in about a second.
        StartCoroutine(hide());
        return;
    }
    if (chance() <= platform::Random::value()) return;
    platform::Scene* s = scene();
    platform::GameObject* made = s ? s->Instantiate(Stone, StonesHolder.get()) : nullptr;
    if (!made) {
        // No stone to show: the chest is empty at once, and the puzzle still ends.
        count = MaxStones;
        return;
    }
    if (auto* stone = made->GetComponent<BonusPuzzleStone>()) {
        stone->OnClick = [this](BonusPuzzleStone* st) { onStoneClick(st); };
        stone->OnDestroy = [this](BonusPuzzleStone* st) { OnStoneDestroy(st); };
    }
    ++count;
}

platform::Routine BonusPuzzle::hide() {
    // Each routine waits, then takes off a single frame's time, so the fade needs many of them;
    // without a canvas group the first to wake ends the puzzle.
    co_await platform::WaitSeconds(kHideDelay);
    auto* group = cg.get();
    if (group) group->alpha -= platform::Time::deltaTime();
    if (!group || group->alpha <= 0) {
        // Several routines may get here before the object is gone; isDone keeps the report to one.
        if (onDone && !isDone) {
            isDone = true;
            // The callback may destroy the puzzle; it is called last.
            auto done = onDone;
            done();
        }
        if (platform::Scene* s = scene()) s->Destroy(gameObject());
    }
}

void BonusPuzzle::onStoneClick(BonusPuzzleStone* stone) {
    if (!stone) return;
    if (auto* audio = AudioController::Instance.get(); audio && !stoneSound.empty())
        audio->PlaySound(stoneSound, 1, 1);
    stone->addParticles();
}

void BonusPuzzle::OnStoneDestroy(BonusPuzzleStone*) {}
