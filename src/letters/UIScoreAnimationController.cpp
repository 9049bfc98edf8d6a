/*
 * Shows a points label and leaves the timing to its animation clip. Each Play overload records
 * which kind of label this is, then writes the number and starts the clip; the clip's events come
 * back by name through OnAnimationEvent. The kind must be set by then, because EndAnimation reads
 * it to choose between keeping and destroying the object.
 */
#include "letters/UIScoreAnimationController.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AudioController.h"
#include "shared/PlayHost.h"

#include <string>

void UIScoreAnimationController::playClip(int shown) {
    if (auto* anim = GetComponent<platform::LegacyAnimation>()) anim->Play("AddScoreAnimation");
    if (auto* label = text.get()) label->text = std::to_string(shown);
}

void UIScoreAnimationController::Play() {
    isSegmentAnimation = true;
    // The pending amount is only read here and stays pending until a burst flushes it. With no
    // level play running the label shows 0.
    auto* game = PlayHost::current();
    playClip(game ? game->AddLevelScoreToFlush() : 0);
}

void UIScoreAnimationController::Play(int sum) {
    isSegmentAnimation = false;
    playClip(sum);
}

void UIScoreAnimationController::ShowBgEffect() {
    if (auto* particles = Particles.get()) particles->Play();
    // A bubble's burst also flushes whatever is pending at that moment.
    if (auto* game = PlayHost::current()) game->FlushLevelScore();
    if (auto* audio = AudioController::Instance.get()) audio->PlaySound(SoundSwish, 0.5f, 1);
}

void UIScoreAnimationController::EndAnimation() {
    // The segment's label stays for the next segment.
    if (!isSegmentAnimation) scene()->Destroy(gameObject());
}

void UIScoreAnimationController::OnAnimationEvent(const std::string& name) {
    if (name == "ShowBgEffect")
        ShowBgEffect();
    else if (name == "EndAnimation")
        EndAnimation();
}

void UIScoreAnimationController::onCloned(const platform::CloneMap& map) {
    map.remap(ScoreBg);
    map.remap(text);
    map.remap(Particles);
}
