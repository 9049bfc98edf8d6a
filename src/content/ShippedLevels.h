#pragma once

// How many level documents the game ships (Gameplay/Levels/level0 .. level<N-1>); the level play
// controller's NumOfLevels.
inline constexpr int kShippedLevelCount = 40;
