#include "ambient/MouseFollower.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "shared/PlayHost.h"

bool MouseFollower::shown() const {
    return transform().localPosition.z > (kShownDepth + kHiddenDepth) / 2;
}

platform::Vec2 MouseFollower::pointerOnCanvas() const {
    // Viewport × canvas size − half the canvas size, on the letterboxed canvas.
    return platform::Canvas::screenToCanvas(platform::Input::mousePosition());
}

void MouseFollower::OnEnable() {
    // Where the pointer is when the screen opens is no move: the trail waits for the first one.
    LastPosition = pointerOnCanvas();
    Counter = HideAfter;
    setDepth(kHiddenDepth);
}

void MouseFollower::Update() {
    auto& t = transform();
    const PlayHost* play = PlayHost::current();
    if (play && play->isPaused()) {
        setDepth(kHiddenDepth);
        return;
    }
    const platform::Vec2 at = pointerOnCanvas();
    if (at != LastPosition) {
        Counter = 0;
        LastPosition = at;
        t.localPosition = {at.x, at.y, t.localPosition.z};
    } else {
        Counter += platform::Time::deltaTime();
    }
    setDepth(Counter >= HideAfter ? kHiddenDepth : kShownDepth);
}

void MouseFollower::setDepth(float depth) {
    transform().localPosition.z = depth;
    // Depth alone hides nothing on a flat canvas, so the dot's picture goes with it.
    const bool visible = shown();
    for (auto& c : gameObject()->components())
        if (auto* graphic = dynamic_cast<platform::Graphic*>(c.get())) graphic->setEnabled(visible);
    if (auto* trail = GetComponent<platform::ParticleSystem>()) {
        // A finger that stops for a frame or two between moves still leaves an even trail.
        const bool moving = visible && Counter < kTrailRest;
        if (moving && !trail->isEmitting()) trail->Play();
        if (!moving && trail->isEmitting()) trail->Stop();
    }
}
