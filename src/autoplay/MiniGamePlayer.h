#pragma once
#include "minigames/MiniGameController.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class HeadlessBackend;
}

// The scripted child of one mini-game: once the game is on, it plays it through the real pointer path
// and prints one line per move.
class MiniGamePlayer {
public:
    virtual ~MiniGamePlayer() = default;
    // Once per frame, before the engine steps.
    virtual void step(float dt) = 0;
    // The child cannot go on (a move did not take after several tries); why, for the log.
    virtual bool stuck() const = 0;
    virtual std::string stuckReason() const = 0;
    // What the victory line tells of the game, such as " letters=3".
    virtual std::string summary() const = 0;
};

// The mini-games the scripted child can play: a game joins with one line in MiniGamePlayers.cpp.
struct MiniGamePlayerEntry {
    // The value of `--autoplay-minigame`.
    const char* name;
    // The monster whose game it is; it joins the collection grown and sad.
    const char* monster;
    MiniGameController::GameType type;
    std::unique_ptr<MiniGamePlayer> (*make)(platform::HeadlessBackend& screen, std::ostream& out);
};

const std::vector<MiniGamePlayerEntry>& miniGamePlayers();
