#pragma once
#include "content/Booster.h"

#include <string>
#include <vector>

class GameplayController;
class Stone;
namespace platform {
class GameObject;
}

// Turns a segment's stones into tiles at their spawn points.
class LetterSpawner {
public:
    static void CreateLetters(GameplayController& game);
    static void createLetter(GameplayController& game, Stone& stone, platform::GameObject& location);
    static void createBooster(GameplayController& game, BoosterType type, Stone& stone,
                              platform::GameObject& location);
    // The first location in list order that carries the id.
    static platform::GameObject* find(const std::vector<platform::GameObject*>& locations, int spawnId);
    // The segment's comma-separated free ids, in order; empty when none are given.
    static std::vector<int> parseFreeSpawnIds(const std::string* spawnIds);
    // Whether a stone with this chance is left out for a draw of r in [0, 1].
    static bool dropped(float chanceToShow, float r);
};
