#include "autoplay/ChildHand.h"

#include "platform/EventSystem.h"
#include "platform/Input.h"
#include "platform/backends/headless/HeadlessBackend.h"

#include <array>
#include <cmath>

using platform::InputEvent;
using platform::Vec2;

void ChildHand::wait(float seconds) {
    mSteps.push_back({Kind::Wait, seconds, {}, {}});
}

void ChildHand::press(Target at) {
    mSteps.push_back({Kind::Press, 0, std::move(at), {}});
}

void ChildHand::moveTo(Target to, Avoid avoid) {
    mSteps.push_back({Kind::Move, 0, std::move(to), std::move(avoid)});
}

void ChildHand::release() {
    mSteps.push_back({Kind::Release, 0, {}, {}});
}

void ChildHand::tap(Target at) {
    press(std::move(at));
    hold(0.1f);
    release();
}

void ChildHand::abort() {
    mSteps.clear();
    if (mDown) send(InputEvent::Type::PointerUp, mAt);
    mDown = false;
}

void ChildHand::send(InputEvent::Type type, Vec2 at) {
    mScreen.queue({type, platform::EventSystem::canvasToScreen(at), 0});
}

// Waits run into the next step within the frame; a press, a move or a release is the frame's one event.
void ChildHand::step(float dt) {
    while (!mSteps.empty()) {
        Step& s = mSteps.front();
        mStepTime += dt;
        if (s.kind == Kind::Wait) {
            if (mStepTime < s.seconds) return;
            dt = mStepTime - s.seconds; // the rest of the frame goes on to the next step
            next();
            continue;
        }
        if (s.kind == Kind::Press) {
            auto at = s.target ? s.target() : std::nullopt;
            if (!at) return abort();
            mAt = *at;
            mDown = true;
            send(InputEvent::Type::PointerDown, mAt);
        } else if (s.kind == Kind::Release) {
            if (mDown) send(InputEvent::Type::PointerUp, mAt);
            mDown = false;
        } else {
            if (mStepTime > kMoveGiveUp) return abort();
            if (!stepMove(s, dt)) return;
        }
        next();
        return;
    }
}

void ChildHand::next() {
    mSteps.pop_front();
    mStepTime = 0;
}

// One frame of travel towards the target; true on arrival. Where the straight way would pass over something
// to avoid, the finger bends left or right, as a child steers round a stone in the way.
bool ChildHand::stepMove(const Step& s, float dt) {
    auto to = s.target ? s.target() : std::nullopt;
    if (!to) return true;
    const Vec2 way = *to - mAt;
    const float distance = std::sqrt(way.x * way.x + way.y * way.y);
    const float reach = mSpeed * dt;
    if (distance <= reach) {
        mAt = *to;
        send(InputEvent::Type::PointerMove, mAt);
        return true;
    }
    static constexpr std::array<float, 9> kBends{0, 35, -35, 70, -70, 105, -105, 140, -140};
    const float heading = std::atan2(way.y, way.x);
    Vec2 next = mAt + way * (reach / distance);
    for (float bend : kBends) {
        const float a = heading + bend * 3.14159265f / 180;
        const Vec2 candidate = mAt + Vec2{std::cos(a), std::sin(a)} * reach;
        if (!s.avoid || !s.avoid(candidate)) {
            next = candidate;
            break;
        }
    }
    mAt = next;
    send(InputEvent::Type::PointerMove, mAt);
    return false;
}
