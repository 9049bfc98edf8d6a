#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// Places the monster figure for each screen; in play and at the level end it may glide there.
class MonsterPosition : public platform::Component {
public:
    PLATFORM_CLONEABLE(MonsterPosition)

    // World units per second: from its place by the playground's hole to the middle of the level's end
    // (some 5.6 units) while the camera zooms in, so that the closing iris finds it there.
    static constexpr float kGlideSpeed = 10;
    // The figure's side in world units; its part pictures are square.
    static constexpr float kFigureSize = 4;

    platform::Vec2 EndScreen{};
    platform::Vec2 NewMonsterScreen{};
    platform::Vec2 GameScreen{};
    platform::Vec2 MiniGameScreen{};
    bool needUpdate = false;
    platform::Vec2 toPos{};

    void setGamePosition(bool inAnimated);
    void setEndPosition(bool inAnimated);
    void setNewMonsterPosition();
    void setMiniGamePosition();
    // One step of the glide towards `toPos`.
    void MoveTo();

    void Update() override;

private:
    void place(platform::Vec2 point, bool inAnimated);
};
