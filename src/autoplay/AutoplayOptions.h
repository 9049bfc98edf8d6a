#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What the command line asks of a headless autoplay run:
//   --autoplay N     play N levels, from the first one on
//   --level L        the first level played is index L (0 when absent)
//   --mistakes P     chance per segment (0 to 1) that the child feeds a wrong stone or lets time run out
//   --seed S         pins every random draw of the game and the child; from the clock when absent
//   --autoplay-minigame NAME   play that mini-game instead of levels ("tracing")
//   --monkey N       instead of the scripted child, random input plays N levels (see MonkeyRunner)
struct AutoplayOptions {
    int levels = 0;
    std::string miniGame;
    bool monkey = false;
    int firstLevel = 0;
    float mistakes = 0;
    std::optional<uint64_t> seed;
    // Game seconds after which a level that has not ended is given up.
    float levelTimeLimit = 600;
    // With the game's --data-dir: progress and analytics are stored in the data folder exactly as a
    // child's play stores them. Without it a run leaves no trace.
    bool storeProgress = false;
};

// The autoplay options among the game's arguments; other arguments are left to the game. None when
// --autoplay is absent; `error` tells what is wrong when a value is missing or out of range.
std::optional<AutoplayOptions> parseAutoplayOptions(int argc, char** argv, std::string* error = nullptr);
