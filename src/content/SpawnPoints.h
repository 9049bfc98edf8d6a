#pragma once

// Spawn point ids run from 0 to kSpawnPointCount - 1; the scene lays the points out on the playground.
inline constexpr int kSpawnPointCount = 16;
