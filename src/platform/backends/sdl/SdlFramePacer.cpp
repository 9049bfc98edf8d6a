#include "platform/backends/sdl/SdlFramePacer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace platform {

namespace {
constexpr size_t kMaxIntervals = 1 << 16; // about 18 minutes at 60 a second
} // namespace

SdlFramePacer::SdlFramePacer(int hertz, bool vsync)
    : mPeriod(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (hertz > 0 ? std::clamp(hertz, 20, 500) : 60)))),
      mVsync(vsync) {}

SdlFramePacer::Clock::duration SdlFramePacer::due(Clock::time_point now, bool presented) {
    // With vsync the present waited already: only a frame far too soon (a display that does not really
    // wait) is held back, to half a period after the last.
    if (mVsync && presented) {
        mNext = {};
        const Clock::time_point soonest = mLast + mPeriod / 2;
        return mLast != Clock::time_point{} && now < soonest ? soonest - now : Clock::duration::zero();
    }
    // The grid goes on from the last due moment, so sleeping a little long does not slow the rate; a
    // frame more than a period late starts a new grid instead of rushing to catch up.
    if (mNext == Clock::time_point{} || now - mNext > mPeriod) mNext = now;
    const Clock::duration wait = mNext > now ? mNext - now : Clock::duration::zero();
    mNext += mPeriod;
    return wait;
}

void SdlFramePacer::woke(Clock::time_point at) {
    if (mCountFrom == Clock::time_point{}) {
        const char* skip = std::getenv("ALIFBA_FRAME_STATS");
        const double seconds = skip ? std::max(0.0, std::atof(skip)) : 0.0;
        mCountFrom = at + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    if (mLast != Clock::time_point{} && at > mCountFrom && mIntervals.size() < kMaxIntervals)
        mIntervals.push_back(std::chrono::duration<float, std::milli>(at - mLast).count());
    mLast = at;
}

void SdlFramePacer::wait(bool presented) {
    const Clock::duration sleep = due(Clock::now(), presented);
    if (sleep > Clock::duration::zero()) std::this_thread::sleep_for(sleep);
    woke(Clock::now());
}

SdlFramePacer::Figures SdlFramePacer::figures() const {
    Figures f;
    f.frames = mIntervals.size();
    if (mIntervals.empty()) return f;
    std::vector<float> sorted = mIntervals;
    std::sort(sorted.begin(), sorted.end());
    f.median = sorted[sorted.size() / 2];
    f.p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    f.longest = sorted.back();
    const float lateAfter = 1.5f * std::chrono::duration<float, std::milli>(mPeriod).count();
    f.late = size_t(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), lateAfter));
    return f;
}

std::string SdlFramePacer::report() const {
    const Figures f = figures();
    char line[160];
    std::snprintf(line, sizeof line,
                  "Frames: %zu, interval median %.2f ms, p99 %.2f ms, longest %.2f ms, %zu late", f.frames,
                  f.median, f.p99, f.longest, f.late);
    return line;
}

bool SdlFramePacer::reportWanted() {
    const char* v = std::getenv("ALIFBA_FRAME_STATS");
    return v && *v;
}

} // namespace platform
