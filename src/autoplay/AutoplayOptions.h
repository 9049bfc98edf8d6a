#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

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

// The autoplay's own options as the command line gives them, before they are checked (--level is the
// game's too, so it is not among them).
struct AutoplayArguments {
    std::string autoplay, miniGame, monkey, mistakes, seed;
};
// Options that take one value, each with the text its value is read into (empty when the option was
// given without one).
using ValuedOptions = std::vector<std::pair<CLI::Option*, const std::string*>>;
// Declares the autoplay's options on a command line, so that the game's knows them as well.
ValuedOptions addAutoplayOptions(CLI::App& cli, AutoplayArguments& into);
// "--level needs a value" for the first option given without its value; empty when none was.
std::string missingValue(const ValuedOptions& options);
