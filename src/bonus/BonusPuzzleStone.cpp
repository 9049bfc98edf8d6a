/*
 * Moves one stone to a point picked at its start and scores a tap on the way. A tap with a
 * callback set runs it, adds the score, shows it in a bubble, halts the stone and schedules its
 * removal; reaching the top or being disabled removes it too. These ways all end in DestroyStone,
 * which acts once.
 */
#include "bonus/BonusPuzzleStone.h"

#include "letters/UIScoreAnimationController.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/DestroyAfter.h"
#include "shared/PlayHost.h"

using platform::Vec2;
using platform::Vec3;

void BonusPuzzleStone::Start() {
    isClicked = false;
    target = {platform::Random::Range(-kTargetHalfWidth, kTargetHalfWidth), kTargetY};
}

void BonusPuzzleStone::Update() {
    if (isClicked || mDestroyed) return;
    Vec3& at = transform().localPosition;
    const Vec2 to = target;
    const Vec2 from = at.xy();
    const float left = Vec2::distance(from, to);
    const float reach = Speed * platform::Time::deltaTime();
    // The last step lands on the target instead of passing it: at speed 500 a 0.02 s frame reaches
    // 10 units, so with 4 left the stone goes straight to the target.
    const Vec2 next = left <= reach || left <= 0 ? to : from + (to - from) * (reach / left);
    at = {next.x, next.y, 0};
    if (at.y >= target.y - 2) DestroyStone();
}

void BonusPuzzleStone::OnPointerDown(platform::PointerEventData&) {
    if (isClicked) return;
    if (OnClick) {
        gameObject()->SetAsLastSibling();
        OnClick(this);
        // The score comes before the bubble, which shows the ScoreForBubble stored here.
        addScore();
        addScorebubble();
        // A tapped stone takes no more taps.
        if (auto* face = image.get()) face->raycastTarget = false;
        if (auto* group = GetComponent<platform::CanvasGroup>()) group->blocksRaycasts = false;
        // From here on Update leaves the stone where it is until the delayed destroy.
        isClicked = true;
    }
    Invoke("DestroyStone", kDestroyDelay, [this] { DestroyStone(); });
}

void BonusPuzzleStone::addParticles() {
    if (HideParticles.empty()) return;
    platform::Scene* s = scene();
    platform::GameObject* sparkle = s ? s->Instantiate(HideParticles, gameObject()) : nullptr;
    if (!sparkle) return;
    sparkle->transform.localPosition = {0, 0, 0};
    sparkle->transform.localScale = {kParticlesScale, kParticlesScale, kParticlesScale};
}

void BonusPuzzleStone::addScore() {
    auto* game = PlayHost::current();
    ScoreForBubble = game ? game->IncreaseLevelScore(ScoreToAdd, true) : ScoreToAdd;
}

void BonusPuzzleStone::addScorebubble() {
    platform::Scene* s = scene();
    // Beside the stone rather than inside it: the stone goes in a moment, the points stay to be seen.
    platform::GameObject* bubble =
        s ? s->Instantiate("Gameplay/ScoreAnimation", gameObject()->parent()) : nullptr;
    if (!bubble) return;
    // Added to the offset the template brings, not put in its place.
    bubble->transform.localPosition += transform().localPosition;
    bubble->AddComponent<DestroyAfter>()->After = kBubbleSeconds;
    if (auto* anim = bubble->GetComponent<UIScoreAnimationController>()) anim->Play(ScoreForBubble);
}

void BonusPuzzleStone::DestroyStone() {
    if (mDestroyed) return;
    // Set before the callback and Destroy, so that a call coming back through OnDisable returns at
    // once.
    mDestroyed = true;
    if (OnDestroy) OnDestroy(this);
    if (platform::Scene* s = scene()) s->Destroy(gameObject());
}

void BonusPuzzleStone::OnDisable() {
    DestroyStone();
}
