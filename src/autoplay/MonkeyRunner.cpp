/*
 * Plays a series of levels with random input and measures whether frames get slower or memory
 * grows along the way. Each level that opens runs in a loop that queues the monkey's events, then
 * steps and times one frame, until the level is over, has been left or has used up its time. It
 * then adds one sample to a list kept in playing order, and the summary compares the early samples
 * with the late ones.
 */
#include "autoplay/MonkeyRunner.h"

#include "autoplay/AutoplayRunner.h"
#include "autoplay/Monkey.h"
#include "levelplay/GameplayController.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <unistd.h>
#include <vector>

namespace {

// Resident memory of this process in MB, from the kernel's own count.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    // The second number counts pages: 46080 pages of 4096 bytes make 180 MB. An unreadable file
    // gives 0.
    if (!(statm >> size >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Sample {
    double frameMicros;
    double megabytes;
};

// The means of the first and the last tenth (at least one level each).
std::pair<Sample, Sample> ends(const std::vector<Sample>& samples) {
    // With 40 samples n is 4, with 7 it is 1. A single sample serves as both ends. The list must
    // not be empty, which the caller checks.
    const size_t n = std::max<size_t>(1, samples.size() / 10);
    Sample first{0, 0}, last{0, 0};
    for (size_t i = 0; i < n; ++i) {
        first.frameMicros += samples[i].frameMicros / static_cast<double>(n);
        first.megabytes += samples[i].megabytes / static_cast<double>(n);
        const Sample& l = samples[samples.size() - 1 - i];
        last.frameMicros += l.frameMicros / static_cast<double>(n);
        last.megabytes += l.megabytes / static_cast<double>(n);
    }
    return {first, last};
}

std::string fixed(double v, const char* unit) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f%s", v, unit);
    return buf;
}

std::string ratio(double last, double first) {
    char buf[32];
    // A first value of 0, as when memory could not be read, prints 0.00 instead of dividing by
    // zero.
    std::snprintf(buf, sizeof buf, "%.2f", first > 0 ? last / first : 0.0);
    return buf;
}

} // namespace

int MonkeyRunner::run(const AutoplayOptions& options, std::ostream& out) {
    AutoplayRunner runner(options);
    platform::Log::info("Monkey seed: " + std::to_string(runner.seed()));
    if (!runner.prepare()) return 1;
    Monkey monkey(runner.screen(), runner.seed() ^ 0x9e3779b97f4a7c15ull);
    const int count = runner.game().NumOfLevels;
    int ended = 0, left = 0, timeout = 0, unopened = 0;
    std::vector<Sample> samples;
    for (int n = 0; n < options.levels; ++n) {
        // With 40 levels, firstLevel 38 and n 3 give index 1. The max keeps the modulo from
        // dividing by zero when there are no levels.
        const int index = (options.firstLevel + n) % std::max(count, 1);
        // A skipped index enters no counter and no sample, so the counts can add up to less than
        // levels=.
        if (!runner.game().getLevel(index)) continue;
        if (!runner.startLevel(index)) {
            ++unopened;
            platform::Log::error("Monkey: level index " + std::to_string(index) + " could not be opened");
            continue;
        }
        const float start = platform::Time::time();
        std::chrono::nanoseconds spent{0};
        long frames = 0;
        while (true) {
            // Asked before playing(), so that a finished level counts as ended and not as left.
            if (runner.over()) {
                ++ended;
                break;
            }
            if (!runner.playing(index)) {
                ++left;
                break;
            }
            if (platform::Time::time() - start > kLevelSeconds) {
                ++timeout;
                break;
            }
            monkey.step();
            // Only the engine's step is timed, in real time; choosing the random events stays
            // outside. The level's limit above runs on game time instead.
            const auto t0 = std::chrono::steady_clock::now();
            runner.stepWithoutChild();
            spent += std::chrono::steady_clock::now() - t0;
            ++frames;
        }
        // The extra frame lets the engine read the lifted fingers before another level opens, so
        // no press carries over. It is not part of the sample.
        monkey.liftAll();
        runner.stepWithoutChild();
        const double micros =
            frames ? static_cast<double>(spent.count()) / 1000.0 / static_cast<double>(frames) : 0;
        samples.push_back({micros, residentMegabytes()});
    }
    out << "monkey: levels=" << options.levels << " ended=" << ended << " left=" << left
        << " timeout=" << timeout << " unopened=" << unopened << " events=" << monkey.events()
        << " frames=" << runner.frames() << "\n";
    if (!samples.empty()) {
        const auto [first, last] = ends(samples);
        out << "monkey: frame first=" << fixed(first.frameMicros, "us")
            << " last=" << fixed(last.frameMicros, "us")
            << " ratio=" << ratio(last.frameMicros, first.frameMicros) << "\n";
        out << "monkey: memory first=" << fixed(first.megabytes, "MB")
            << " last=" << fixed(last.megabytes, "MB") << " ratio=" << ratio(last.megabytes, first.megabytes)
            << "\n";
        // Growth that levels off and growth that goes on look alike at the two ends only.
        out << "monkey: by quarter frame";
        // Picks the single sample that closes each quarter, rounding up: 10 samples give indices
        // 2, 4, 7 and 9, and one sample gives index 0 four times.
        for (size_t q = 1; q <= 4; ++q)
            out << " " << fixed(samples[(samples.size() * q + 3) / 4 - 1].frameMicros, "us");
        out << " memory";
        for (size_t q = 1; q <= 4; ++q)
            out << " " << fixed(samples[(samples.size() * q + 3) / 4 - 1].megabytes, "MB");
        out << "\n";
    }
    out << std::flush;
    // Levels that were left or timed out are normal results of random play and do not affect the
    // exit code.
    return unopened > 0 ? 1 : 0;
}
