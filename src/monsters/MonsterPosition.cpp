/*
 * Puts the figure at the point stored for a screen, either at once or by setting a target that
 * Update approaches frame by frame until it is reached.
 */
#include "monsters/MonsterPosition.h"

#include "platform/Time.h"
#include "platform/Transform.h"

using platform::Vec2;

void MonsterPosition::place(Vec2 point, bool inAnimated) {
    if (inAnimated) {
        toPos = point;
        needUpdate = true;
    } else {
        transform().setPosition({point.x, point.y, 0});
    }
}

void MonsterPosition::setGamePosition(bool inAnimated) {
    place(GameScreen, inAnimated);
}

void MonsterPosition::setEndPosition(bool inAnimated) {
    place(EndScreen, inAnimated);
}

void MonsterPosition::setNewMonsterPosition() {
    place(NewMonsterScreen, false);
}

void MonsterPosition::setMiniGamePosition() {
    place(MiniGameScreen, false);
}

void MonsterPosition::MoveTo() {
    // The step is scaled by frame time, so speed does not depend on frame rate: a 0.02 s frame
    // covers 0.01 units.
    const Vec2 next =
        Vec2::moveTowards(transform().position().xy(), toPos, platform::Time::deltaTime() * kGlideSpeed);
    transform().setPosition({next.x, next.y, 0});
    // A small tolerance ends the glide without relying on exact float equality.
    if (Vec2::distance(next, toPos) < 0.001f) needUpdate = false;
}

void MonsterPosition::Update() {
    if (needUpdate) MoveTo();
}
