#include "autoplay/ChildHand.h"

#include "platform/EventSystem.h"
#include "platform/Input.h"
#include "platform/backends/headless/HeadlessBackend.h"

using platform::InputEvent;
using platform::Vec2;

void ChildHand::wait(float seconds) {
    mSteps.push_back({Kind::Wait, seconds, {}, {}});
}

void ChildHand::press(Target at) {
    mSteps.push_back({Kind::Press, 0, std::move(at), {}});
}

void ChildHand::moveTo(Target to, Router route) {
    mSteps.push_back({Kind::Move, 0, std::move(to), std::move(route)});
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
    mRoute.clear();
}

// Stones move and targets with them: the way is planned again every few frames, and at once when the
// target has gone somewhere else. False while there is no way.
bool ChildHand::replan(const Step& s, Vec2 to) {
    mRoute = s.router ? s.router(mAt, to) : std::vector<Vec2>{to};
    mRoutedTo = to;
    mFramesOnRoute = 0;
    return !mRoute.empty();
}

// One frame of travel along the way; true on arrival. The frame's pointer event is where the finger ends
// the frame, so a corner passed within the frame is simply cut.
bool ChildHand::stepMove(const Step& s, float dt) {
    static constexpr int kReplanFrames = 6;
    auto to = s.target ? s.target() : std::nullopt;
    if (!to) return true;
    if (mRoute.empty() || Vec2::distance(*to, mRoutedTo) > 10 || ++mFramesOnRoute >= kReplanFrames)
        if (!replan(s, *to)) return false; // waits, and looks again next frame
    mRoute.back() = *to;
    float reach = mSpeed * dt;
    while (!mRoute.empty()) {
        const float left = Vec2::distance(mAt, mRoute.front());
        if (left > reach) {
            mAt = mAt + (mRoute.front() - mAt) * (reach / left);
            break;
        }
        reach -= left;
        mAt = mRoute.front();
        mRoute.erase(mRoute.begin());
    }
    send(InputEvent::Type::PointerMove, mAt);
    return mRoute.empty();
}
