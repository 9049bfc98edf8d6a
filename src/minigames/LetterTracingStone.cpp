/*
 * Moves a stone between its place in the row and the middle, and keeps track of the letter shape
 * it carries. OpenGame and CloseGame both go through fly, and the end of the flight reaches the
 * owner through onGame or onIdle. isInGame changes when a flight starts, not when it lands, so a
 * repeated call during the flight does not start a second one.
 */
#include "minigames/LetterTracingStone.h"

#include "platform/GameObject.h"
#include "platform/anim/Tween.h"
#include "tracing/TR_Shape.h"

using platform::Vec2;
using platform::Vec3;

TR_Shape* LetterTracingStone::shape() {
    // A shape destroyed when the stones were filled again is gone, even before the frame ends.
    if (_shape && !_shape->gameObject()->isDestroying()) return _shape.get();
    _shape.reset();
    for (auto& child : gameObject()->children()) {
        auto* found = child->isDestroying() ? nullptr : child->GetComponent<TR_Shape>();
        if (!found) continue;
        // The place and scale are noted when the shape is first found, and CloseGame restores
        // them. So shape() has to be called before anything moves the shape, as LoadNextStone
        // does.
        mShapeInitPosition = child->transform.localPosition;
        mShapeInitScale = child->transform.localScale;
        _shape = found;
        return found;
    }
    return nullptr;
}

void LetterTracingStone::fly(Vec2 position, Vec2 scale, float seconds, std::function<void()> done) {
    platform::GameObject& self = *gameObject();
    // Ends a flight still under way, so that two tweens do not pull at the same stone.
    platform::Tween::cancel(&self);
    platform::TweenOptions move;
    move.ease = platform::Ease::InOutBack;
    // Only the move carries the callback; the scaling takes equally long, and done is not called
    // twice.
    move.onComplete = std::move(done);
    platform::Tween::moveWorld(self, {position.x, position.y, 0}, seconds, std::move(move));
    platform::TweenOptions grow;
    grow.ease = platform::Ease::InOutBack;
    platform::Tween::scale(self, {scale.x, scale.y, 1}, seconds, grow);
}

void LetterTracingStone::OpenGame() {
    if (isInGame) return;
    platform::Ref<LetterTracingStone> self(this);
    fly(GamePosition, GameScale, kOpenSeconds, [self] {
        if (self) self->onGame();
    });
    isInGame = true;
}

void LetterTracingStone::CloseGame() {
    if (TR_Shape* s = shape()) {
        platform::GameObject* o = s->gameObject();
        // The cached reference reaches the shape even under another parent. The local place and
        // scale are set after the change of parent, as they count from the stone.
        o->SetParent(gameObject(), true);
        o->transform.localPosition = mShapeInitPosition;
        o->transform.localScale = mShapeInitScale;
    }
    if (!isInGame) return;
    platform::Ref<LetterTracingStone> self(this);
    fly(IdlePosition, IdleScale, kCloseSeconds, [self] {
        if (self) self->onIdle();
    });
    isInGame = false;
}

void LetterTracingStone::onGame() {
    if (onCompleteGame) onCompleteGame();
}

void LetterTracingStone::onIdle() {
    if (TR_Shape* s = shape()) s->DisableTracingHand();
    if (onCompleteIdle) onCompleteIdle();
}

void LetterTracingStone::Reset(float) {
    CancelInvoke();
    // The flight is cancelled before the stone is placed, or it would carry the stone away again.
    // Reset itself calls neither callback.
    platform::Tween::cancel(gameObject());
    isInGame = false;
    transform().localScale = {IdleScale.x, IdleScale.y, 1};
    transform().setPosition({IdlePosition.x, IdlePosition.y, 0});
}

void LetterTracingStone::OnDisable() {
    Reset(0);
}
