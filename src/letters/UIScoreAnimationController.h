#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/anim/IAnimationEventReceiver.h"

#include <string>

namespace platform {
class Image;
class Label;
class ParticleSystem;
} // namespace platform

// A label that shows points being added. The segment's own label moves the pending points of a won
// segment into the level score at its burst; score bubbles made elsewhere show an amount and go.
class UIScoreAnimationController : public platform::Component, public platform::IAnimationEventReceiver {
public:
    PLATFORM_CLONEABLE(UIScoreAnimationController)

    platform::Ref<platform::Image> ScoreBg;
    platform::Ref<platform::Label> text;
    platform::Ref<platform::ParticleSystem> Particles;
    std::string SoundSwish;
    bool isSegmentAnimation = true;

    // The segment's points.
    void Play();
    // A bubble with an amount of its own.
    void Play(int sum);
    // Clip events of "AddScoreAnimation": the burst, and the end.
    void ShowBgEffect();
    void EndAnimation();

    void OnAnimationEvent(const std::string& name) override;
    void onCloned(const platform::CloneMap& map) override;

private:
    void playClip(int shown);
};
