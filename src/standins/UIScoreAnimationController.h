#pragma once
// Stand-in for the score bubble: it shows the amount and, at its burst, puts pending points into the
// level score.
#include "platform/Component.h"

class UIScoreAnimationController : public platform::Component {
public:
    int shown = 0;
    float burstAfter = 0.5f;
    // The game's own bubble flushes the level's pending points; one on a stone only shows its amount.
    bool flushesLevelScore = true;
    void Play(int score);
};
