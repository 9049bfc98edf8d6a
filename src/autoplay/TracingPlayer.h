/*
 * Adapts the tracing child to the common player interface: it steps the child, passes on its stuck
 * state and counts the reported letters for the summary.
 */
#pragma once
#include "autoplay/MiniGamePlayer.h"
#include "autoplay/TracingChild.h"

// The tracing game's scripted child, one line per letter: "trace=ب strokes=2/2".
class TracingPlayer : public MiniGamePlayer {
public:
    TracingPlayer(platform::HeadlessBackend& screen, std::ostream& out);
    static std::unique_ptr<MiniGamePlayer> make(platform::HeadlessBackend& screen, std::ostream& out);

    void step(float dt) override;
    bool stuck() const override { return mTracer.stuck(); }
    std::string stuckReason() const override { return "a stroke did not take after several tries"; }
    std::string summary() const override { return " letters=" + std::to_string(mLetters); }

private:
    int mLetters = 0;
    // Its callback captures the player's address, so a player must not be copied or moved.
    TracingChild mTracer;
};
