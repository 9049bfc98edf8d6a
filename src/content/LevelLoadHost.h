#pragma once
#include "content/Level.h"

#include <memory>
#include <vector>

// What the level loader needs of the level play controller (its level slots and default colours) and of
// the screen flow (the developer switches and the play button). The level play controller implements it.
class LevelLoadHost {
public:
    virtual ~LevelLoadHost() = default;
    // One slot per level index; the loader fills them in order.
    virtual std::vector<std::shared_ptr<Level>>& getLevelList() = 0;
    // The authored level whose colours every loaded level takes; none keeps the colours at zero.
    virtual const Level* getDefaultLevelTempletes() const = 0;
    // Both developer flags are set: all levels open, levels from the development level server.
    virtual bool wantsLevelServer() const { return false; }
    // Every level has been read: the splash screen's play button may show.
    virtual void onLevelsLoaded() {}
};
