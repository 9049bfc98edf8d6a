#pragma once
#include "platform/Ref.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Monster;
class MonsterCalloutController;

// What the game keeps for one run beside its scene: the level documents refused, how a level's monster
// asset is loaded, the monster's request being written down, whether the scene is built yet and how
// long a level server may take.
//
// The rule, as for the engine's own context: whoever builds the game (its main, the autoplay, the test
// worlds) makes a GameContext before the engine and lets it go after it, so nothing a run leaves behind
// is seen by the next. The newest live context is the current one. With none (the content tool, a test
// of one reader) a detached context serves; it is thrown away whenever a context is made.
//
// The shared controllers' `Instance`s, the tuning values and the letter table stay static: they are
// the game's own design (docs/architecture.md lists them).
class GameContext {
public:
    static GameContext& current();

    GameContext();
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The monster's request that RequestRecorder is deciding: a new callout is a new request.
    struct RecordedRequest {
        platform::Ref<MonsterCalloutController> callout;
        bool decided = false;
        float firstFeed = -1; // countdown seconds at the first stone fed
    };

    // Level indexes whose document was refused: play leaves them out and does not read them again.
    std::set<int> refusedLevels;
    // Loads a level's collectable monster by path; the whole game installs the monster model's loader.
    // Unset, or returning none, leaves the level without one.
    std::function<std::shared_ptr<Monster>(const std::string& path)> loadMonsterAsset;
    RecordedRequest request;
    // The loading screen stays until the game's scene is built.
    bool sceneBuilt = false;
    // A level server that does not answer must not hold the splash screen: each document may take
    // fetchTimeoutSeconds, the whole load fetchSecondsPerLevel for every level slot.
    double fetchTimeoutSeconds = 2;
    double fetchSecondsPerLevel = 0.2;
    // The clock the bulk load of level documents measures its share of a frame with (seconds); the
    // real one unless set.
    std::function<double()> loadClock;
    // A run that must play the same way each time (the autoplay, the tour, the tests) loads at a pace
    // of its own, not the machine's: each reading of the clock counts as a millisecond.
    void loadAtAFixedPace();

private:
    struct Detached {};
    explicit GameContext(Detached);
    static std::unique_ptr<GameContext>& detached();

    bool mLive = true;
    static inline std::vector<GameContext*> sLive; // oldest first
};
