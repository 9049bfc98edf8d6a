#pragma once
#include "autoplay/ChildHand.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class HeadlessBackend;
}
class TR_GameManager;
class TR_Shape;

// The scripted child of the tracing game: once a letter has come to the middle, its finger traces the
// first stroke not yet traced along the stroke's centre line, from its start dot to its end, a little
// off the line as a child's finger is, lifts, and goes on to the next stroke. A stroke that did not
// take is tried again. Each finished letter is reported once.
class TracingChild {
public:
    struct Letter {
        std::string letter;
        int strokesDone = 0, strokes = 0;
    };
    // A tracing child moves slower than a tapping one.
    static constexpr float kSpeed = 700;
    // Canvas units the finger strays from the centre line at most.
    static constexpr float kWobble = 6;
    static constexpr int kTriesPerStroke = 4;

    TracingChild(platform::HeadlessBackend& screen, std::function<void(const Letter&)> onLetter)
        : mHand(screen, kSpeed), mOnLetter(std::move(onLetter)) {}

    // Once per frame, before the engine steps.
    void step(float dt, TR_GameManager* manager);
    // A stroke was tried too often without taking.
    bool stuck() const { return mStuck; }

    // Where the finger goes for a stroke of a shape, in canvas units: its centre line as the shape sits
    // on the screen now.
    static std::vector<platform::Vec2> strokeLine(const TR_Shape& shape, int stroke);

private:
    ChildHand mHand;
    std::function<void(const Letter&)> mOnLetter;
    const TR_Shape* mShape = nullptr;
    bool mReported = false;
    float mSettle = 0;
    int mStroke = -1, mTries = 0;
    bool mStuck = false;
};
