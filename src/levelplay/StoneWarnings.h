#pragma once

class GameplayController;

// Flags the stone the monster needs once half of the segment's time is gone, one stone at a time.
class StoneWarnings {
public:
    static void update(GameplayController& game);
};
