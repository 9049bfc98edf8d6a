#pragma once
#include <optional>
#include <string>

// The game's own command line. Every option is known here, so a misspelt one is refused; the values of
// the autoplay options (--autoplay, --mistakes, --seed) are checked and used by the autoplay.
struct GameOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool kiosk = false; // full screen; closing the window asks the grown-ups' gate
    std::string screenshot;
    long frames = -1; // run this many frames, then stop (the screenshot is of the last)
    int width = 1280, height = 800;
    bool windowGiven = false; // --window: exactly that size, even when it does not fit the display
    int level = -1;           // the level index to start with; below zero: the profile's last one
    bool traceInput = false;
    bool verbose = false; // every log line on the terminal, not only warnings and errors
    std::string dataDir;  // the data folder (progress, analytics, log); empty: the user's own
    // The developer options of the screen flow, for this run only.
    bool debugOpenAllLevels = false;
    bool debugAddAllMonsters = false;
    bool debugClearStore = false;
    std::string tour; // the folder the tour writes its pictures of every screen into
    // --export-profile N FILE / --import-profile N FILE: move a child's progress, then stop.
    int exportProfile = -1, importProfile = -1;
    std::string exportFile, importFile;
    // --net-path URL: the developer's level server (given, even empty, it wins over ALIFBA_NET_PATH).
    std::optional<std::string> netPath;
    // --with-voices: the export carries the family's own recordings too (format 2).
    bool exportVoices = false;
};

// False, with the reason in `error`, when an option is unknown, lacks its value or has a wrong one.
bool parseGameOptions(int argc, char** argv, GameOptions& out, std::string* error);

// The usage text that --help prints: every option, one line each.
const char* gameUsage();
