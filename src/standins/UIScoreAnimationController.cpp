/*
 * Stores the score to show and, if flushesLevelScore is set, flushes the level score after the
 * burstAfter delay.
 */
#include "standins/UIScoreAnimationController.h"

#include "levelplay/GameplayController.h"

void UIScoreAnimationController::Play(int score) {
    shown = score;
    if (!flushesLevelScore) return;
    Invoke("Burst", burstAfter, [] {
        if (auto* game = GameplayController::Instance.get()) game->FlushLevelScore();
    });
}
