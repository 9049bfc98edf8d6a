#pragma once
#include "platform/Backend.h"

#include <vector>

namespace platform {

// No window and no sound card: tests and the autoplay run the whole game on this. Input comes from
// `queue`, which the test world fills.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Vec2 screen = {1280, 800}) : mScreen(screen) {}

    void queue(const InputEvent& e) { mPending.push_back(e); }
    void pollEvents(std::vector<InputEvent>& out) override {
        out.insert(out.end(), mPending.begin(), mPending.end());
        mPending.clear();
    }
    Vec2 screenSize() const override { return mScreen; }
    void setScreenSize(Vec2 s) { mScreen = s; }
    void render(Scene&) override { ++mFramesRendered; }
    bool isHeadless() const override { return true; }
    void keepScreenAwake(bool awake) override { mScreenAwake = awake; }
    bool screenKeptAwake() const { return mScreenAwake; }
    long framesRendered() const { return mFramesRendered; }

private:
    Vec2 mScreen;
    std::vector<InputEvent> mPending;
    long mFramesRendered = 0;
    bool mScreenAwake = false;
};

} // namespace platform
