#pragma once
#include "autoplay/AutoplayOptions.h"

#include <iosfwd>

// `--headless --monkey N [--seed S]`: N levels, one after the other from --level on and round again
// after the last, each played by random input (Monkey) through the real input path until it ends, the
// monkey leaves it, or kLevelSeconds of game time pass; the next level is then opened from wherever
// the game stands. At the end it prints how many levels ended and how the time of a frame and the
// memory moved from the first tenth of the levels to the last:
//   monkey: levels=40 ended=31 left=7 timeout=2 unopened=0 events=123456 frames=234567
//   monkey: frame first=41.2us last=40.8us ratio=0.99
//   monkey: memory first=180.3MB last=181.0MB ratio=1.00
//   monkey: by quarter frame 41.0us 40.9us 41.3us 40.8us memory 180.1MB 180.6MB 180.8MB 181.0MB
// The exit code is 0, or 1 when a level could not be opened at all.
class MonkeyRunner {
public:
    static constexpr float kLevelSeconds = 120;
    static int run(const AutoplayOptions& options, std::ostream& out);
};
