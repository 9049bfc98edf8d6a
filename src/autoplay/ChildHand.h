#pragma once
#include "platform/Input.h"
#include "platform/Math.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
class HeadlessBackend;
}

// The child's finger on the headless screen. A gesture is a short script (wait, press, move to, hold,
// release) played one frame at a time: the finger travels at a hand's speed and never jumps, and
// every step becomes a pointer event that the engine reads in its next input phase, exactly like a touch.
// Points are in canvas units.
class ChildHand {
public:
    // Where to go now; none once the target is gone (a stone that was merged, eaten or blinked out).
    using Target = std::function<std::optional<platform::Vec2>()>;
    // The corners of the way from a point to the target, round what the finger must not pass over; none
    // while there is no safe way, and the finger then keeps still (a still finger drags nothing over).
    using Router = std::function<std::vector<platform::Vec2>(platform::Vec2 from, platform::Vec2 to)>;

    explicit ChildHand(platform::HeadlessBackend& screen, float speed = 1500)
        : mScreen(screen), mSpeed(speed) {}

    void wait(float seconds);
    void press(Target at);
    void moveTo(Target to, Router route = {});
    void hold(float seconds) { wait(seconds); }
    void release();
    // A press and a release a moment later, where the finger is pressed.
    void tap(Target at);

    // Lifts the finger where it is and forgets the rest of the gesture.
    void abort();
    bool busy() const { return !mSteps.empty(); }
    bool down() const { return mDown; }
    platform::Vec2 position() const { return mAt; }
    // A drag that has not arrived after this many seconds is given up.
    static constexpr float kMoveGiveUp = 6;

    // Once per frame, before the engine steps.
    void step(float dt);

private:
    enum class Kind { Wait, Press, Move, Release };
    struct Step {
        Kind kind;
        float seconds = 0;
        Target target;
        Router router;
    };
    bool stepMove(const Step& s, float dt);
    bool replan(const Step& s, platform::Vec2 to);
    void next();
    void send(platform::InputEvent::Type type, platform::Vec2 at);

    platform::HeadlessBackend& mScreen;
    float mSpeed;
    std::deque<Step> mSteps;
    platform::Vec2 mAt{};
    bool mDown = false;
    float mStepTime = 0;
    std::vector<platform::Vec2> mRoute;
    platform::Vec2 mRoutedTo{};
    int mFramesOnRoute = 0;
};
