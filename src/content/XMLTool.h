#pragma once
#include "content/Level.h"
#include "content/LevelLoadHost.h"
#include "platform/Routine.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

// Entry points of the level load: every level at start, over several frames, and one level at once
// when play asks for a slot that is still empty.
class XMLTool {
public:
    // Base address of the development level server ("http://host:port", no trailing slash); empty
    // unless set by --net-path URL or ALIFBA_NET_PATH.
    static inline std::string NetPath;
    // Takes NetPath from the command line's --net-path when it was given, else from the environment.
    static void configureNetPath(const std::optional<std::string>& commandLine);
    // A level server that does not answer must not hold the splash screen: the whole load may take
    // the game's fetchSecondsPerLevel for every level slot (GameContext); levels not fetched by then are
    // left out.
    static double fetchBudgetSeconds(size_t levels);
    // The bulk load of packaged documents reads one after another and lets a frame pass once it has
    // used this much of the frame, so the loading screen keeps drawing however many levels there are.
    static constexpr double kLoadShareOfFrameSeconds = 0.004;

    // The level slots of the game: the unbroken run of packaged documents from level0.xml on
    // (LevelFiles), logged once in a line. A level server serves the same indexes; a slot it does not
    // fill in time is left out of play.
    static int countLevels();
    // How long a run without a window (headless, autoplay, tour) waits on the clock for the start-up
    // load of `levels` documents before it gives up: two minutes for forty, and more for more. It is
    // only a guard; the load bounds itself (the level server's budget), far below this.
    static std::chrono::seconds loadTimeLimit(int levels);
    static constexpr std::chrono::seconds kLoadTimeFloor{60};

    // Levels come from the level server: both developer flags are set and there is an address.
    static bool isLevelsFromNetwork(const LevelLoadHost& host);

    // Reads document i into slot i for every slot, one document at a time, letting frames pass.
    static platform::Routine LoadLevelsXML(LevelLoadHost& host);
    // Reads the letter table "Gameplay/letters" into the shaper, started beside the level load.
    static platform::Routine LoadLettersXML();
    // Reads the packaged document of level index `LevelId` at once; none when it cannot be played.
    static std::shared_ptr<Level> LoadLevelXML(int LevelId, LevelLoadHost& host);

    // False once the document of level index `index` was refused in this game (GameContext): play
    // leaves that level out, and asking for it again reads nothing and logs nothing.
    static bool isLevelPlayable(int index);

    static std::string packagedPath(int index);
    static std::string serverUrl(int index);

private:
    static void noteTutorialLevel(int index, const Level& level);
};
