#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class GameplayController;

// Plays the levels one after another until the map and the level end screens exist: it waits for the
// levels and the letter table to be read, starts the first level, and a few seconds after each level's
// end goes on to the next one (or plays a lost level, or the last level, again).
class LevelSequence : public platform::Component {
public:
    // `firstLevel` below zero: the level the profile played last.
    LevelSequence(platform::Ref<GameplayController> game, int firstLevel);

    static constexpr float kPauseAfterLevel = 4.0f;

    void Update() override;
    int currentLevel() const { return mLevel; }
    int levelsStarted() const { return mStarted; }

private:
    void startLevel(int index);

    platform::Ref<GameplayController> mGame;
    int mLevel;
    int mStarted = 0;
    bool mWaitingForNext = false;
};
