#pragma once
#include "monsters/MonsterPosition.h"

#include <string>

// The monster figures, one template per monster and growth stage at
// "Gameplay/MonstersGO/Monster_" + AssetId + "_" + stage. Each is a world-space figure:
//   root            MonsterPosition, MonsterSpritesController, a box collider tagged "Monster"
//     "Body"        Animator (MonsterPoses) and MonsterAnimation; its children are the layered parts
//     "Mouth"       where the letters fly to
class MonsterFigureTemplates {
public:
    static void registerAll();
    static constexpr float kFigureSize = MonsterPosition::kFigureSize;
    static std::string partSprite(const std::string& assetId, int stage, const std::string& part);
};
