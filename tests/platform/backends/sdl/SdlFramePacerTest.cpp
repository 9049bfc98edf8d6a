#include "platform/backends/sdl/SdlFramePacer.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono;

namespace {
using Clock = SdlFramePacer::Clock;
const Clock::time_point kStart = Clock::time_point{} + hours(1);

double ms(Clock::duration d) {
    return duration<double, std::milli>(d).count();
}

// Frames that each take `work` before asking to wait; returns the moments the loop woke.
std::vector<Clock::time_point> loop(SdlFramePacer& pacer, Clock::duration work, int frames) {
    std::vector<Clock::time_point> woke;
    Clock::time_point now = kStart;
    for (int i = 0; i < frames; ++i) {
        now += work;
        now += pacer.due(now);
        pacer.woke(now);
        woke.push_back(now);
    }
    return woke;
}
} // namespace

TEST(SdlFramePacer, WithoutVsyncFramesFallOnTheDisplaysPeriodToTheMicrosecond) {
    // Sleeps that only count whole milliseconds ran a 60 Hz display at 62.5 frames a second.
    for (int hertz : {60, 75, 144}) {
        SdlFramePacer pacer(hertz, false);
        // 121 wakes enclose 120 periods. The work of 3.3 ms fits even into the 6.94 ms of a 144 Hz
        // display, so no frame is late.
        auto woke = loop(pacer, microseconds(3300), 121);
        const double seconds = duration<double>(woke.back() - woke.front()).count();
        EXPECT_NEAR(120 / seconds, hertz, 0.01 * hertz) << hertz;
        EXPECT_NEAR(pacer.figures().median, 1000.0 / hertz, 0.01) << hertz;
    }
    // A refresh rate of 0 falls back to 60 Hz.
    EXPECT_NEAR(duration<double>(SdlFramePacer(0, false).period()).count(), 1 / 60.0, 1e-6);
}

TEST(SdlFramePacer, ALateFrameStartsANewGridRatherThanRushing) {
    SdlFramePacer pacer(60, false);
    Clock::time_point now = kStart;
    pacer.woke(now + pacer.due(now));
    now += milliseconds(100); // a stall of six frames
    EXPECT_EQ(pacer.due(now), Clock::duration::zero());
    pacer.woke(now);
    now += milliseconds(2);
    // The next frame is due one period after the late wake: 16.67 ms less the 2 ms already gone.
    EXPECT_NEAR(ms(pacer.due(now)), 1000 / 60.0 - 2, 0.01);
}

TEST(SdlFramePacer, WithVsyncOnlyAFrameFarTooSoonIsHeldBack) {
    SdlFramePacer pacer(60, true);
    Clock::time_point now = kStart;
    pacer.woke(now + pacer.due(now));
    EXPECT_EQ(pacer.due(now + milliseconds(16)), Clock::duration::zero()); // the present waited
    // The shortest gap let through is half a period, 8.33 ms, so 1 ms after the last wake 7.33 ms
    // remain.
    EXPECT_NEAR(ms(pacer.due(now + milliseconds(1))), 1000 / 120.0 - 1,
                0.01); // a display that claims vsync and does not wait
}

TEST(SdlFramePacer, FiguresAreTheMedianTheWorstHundredthAndTheLateFrames) {
    SdlFramePacer pacer(60, true);
    Clock::time_point at = kStart;
    pacer.woke(at);
    for (int i = 0; i < 200; ++i) {
        at += milliseconds(i % 100 == 99 ? 50 : i % 2 ? 16 : 17);
        pacer.woke(at);
    }
    const SdlFramePacer::Figures f = pacer.figures();
    EXPECT_EQ(f.frames, 200u);
    EXPECT_NEAR(f.median, 17, 0.01);
    EXPECT_NEAR(f.p99, 50, 0.01);
    EXPECT_NEAR(f.longest, 50, 0.01);
    EXPECT_EQ(f.late, 2u); // the two 50 ms intervals; 17 ms is on time at 60 Hz
    EXPECT_EQ(SdlFramePacer(60, true).figures().frames, 0u);
}
