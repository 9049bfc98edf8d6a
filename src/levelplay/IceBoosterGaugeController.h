#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

namespace platform {
class Animator;
class Image;
} // namespace platform

// The freeze gauge of the play screen: while it drains the countdown stands still. It drains over the
// booster's freeze time, in every frame, paused or not; the countdown goes on half a second after it ends.
class IceBoosterGaugeController : public platform::Component {
public:
    std::string iceAudio;
    float value = 1; // the gauge's fill
    bool isRun = false;
    // Shows `value`, when the gauge has a fill picture.
    platform::Ref<platform::Image> Fill;

    // The animation state machine on the gauge's own object, found on first use; may be none.
    platform::Animator* Anim();

    void startFrezz();
    void stopFrezz();
    void StartAnim();

    void Update() override;
    void OnDisable() override;

private:
    void setFrost(bool frost);
    platform::Ref<platform::Animator> anim;
    bool mLookedUp = false;
};
