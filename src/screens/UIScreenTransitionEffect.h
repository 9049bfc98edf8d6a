#pragma once
#include "platform/Component.h"

// The screen change: a full-screen cover grows over the screen, the panels swap behind it
// (`ChangeScreen`), then it shrinks away and the effect object switches itself off (`End`). Switching
// the object on starts it. A screen asked for while it covers is the one it swaps to; one asked for while it
// uncovers makes it cover again.
class UIScreenTransitionEffect : public platform::Component {
public:
    static constexpr const char* kCoverSprite = "Sprites/UI/transition_cover";
    // Seconds to cover the screen, and as many to uncover it.
    static constexpr float kCoverSeconds = 0.3f;

    void OnEnable() override;
    void Update() override;
    void ChangeScreen();
    void End();
    // Asked for another screen while uncovering: the cover grows back from where it is and swaps again.
    void CoverAgain();

    bool covered() const { return mChanged; }

private:
    void setCover(float amount);
    float mTime = 0;
    bool mChanged = false;
};
