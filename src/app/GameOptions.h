#pragma once
#include <string>

// The game's own command line; the autoplay and level-server options are read elsewhere and skipped here.
struct GameOptions {
    bool headless = false;
    std::string screenshot;
    long frames = -1; // run this many frames, then stop (the screenshot is of the last)
    int width = 1280, height = 800;
    int level = -1; // the level index to start with; below zero: the profile's last one
    bool traceInput = false;
};

bool parseGameOptions(int argc, char** argv, GameOptions& out, std::string* error);
