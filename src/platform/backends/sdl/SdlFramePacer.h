#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace platform {

// Holds a loop to the display's rate. With vsync the present already waited and only a display that
// claims vsync without keeping it is held back; without it frames fall on a steady grid of the display's
// period, slept to the microsecond rather than to whole milliseconds (which would run 1000/16 = 62.5 a
// second on a 60 Hz display). It also keeps the intervals between frames, for the frame pacing figures.
class SdlFramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // `hertz` is the display's refresh rate; 0 or less when it does not say (then 60).
    SdlFramePacer(int hertz, bool vsync);

    // Blocks until the next frame is due, then counts one frame. A frame that presented nothing did not
    // wait for vsync: it waits out the period here instead.
    void wait(bool presented = true);
    // The two halves of wait, apart for tests: how long to sleep when asked at `now`, and the moment
    // the loop woke for the next frame.
    Clock::duration due(Clock::time_point now, bool presented = true);
    void woke(Clock::time_point at);
    Clock::duration period() const { return mPeriod; }
    // The loop rested (the window was away): the time since the last frame is no interval between frames.
    void rested() { mLast = mNext = {}; }

    // Median, 99th percentile and longest of the intervals between frames, in milliseconds, their count,
    // and how many came more than half a display period late (a frame the display showed twice).
    struct Figures {
        size_t frames = 0;
        double median = 0, p99 = 0, longest = 0;
        size_t late = 0;
    };
    Figures figures() const;
    // "Frames: N, interval median M ms, p99 P ms, longest L ms, K late", for the measuring scripts.
    std::string report() const;
    // True when ALIFBA_FRAME_STATS is set: the programs then print the report when they end. Its value
    // is the seconds after the first frame that are left out (the start-up load), 0 for none.
    static bool reportWanted();

private:
    Clock::duration mPeriod;
    bool mVsync;
    Clock::time_point mNext{};
    Clock::time_point mLast{};
    Clock::time_point mCountFrom{};
    std::vector<float> mIntervals; // ms, capped so that a long run cannot grow it without bound
};

} // namespace platform
