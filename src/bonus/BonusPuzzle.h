#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <functional>
#include <string>

class BonusPuzzleStone;
namespace platform {
class GameObject;
class CanvasGroup;
} // namespace platform

// The bonus puzzle that holds a segment before it starts: a chest shows up, opens, and a shower of shiny
// stones flies out of it, released at the fixed step rate; every stone the child taps is worth a few
// points. Once every stone is out it fades away and reports that it is done.
class BonusPuzzle : public platform::Component {
public:
    // Called once, when the puzzle has faded out.
    std::function<void()> onDone;
    int MaxStones = 100;
    // Chance of releasing a stone in one fixed step; it rises as the chest empties.
    float Speed = 0.1f;
    platform::Ref<platform::GameObject> StonesHolder;
    std::string Stone; // template of a bonus stone
    platform::Ref<platform::GameObject> OpenBox;
    platform::Ref<platform::GameObject> OpenParticale;
    platform::Ref<platform::GameObject> CloseBox;
    platform::Ref<platform::GameObject> title;
    std::string titleSound;
    std::string backSound;
    // A tapped stone's chime; the stone's own score bubble comes with it.
    std::string stoneSound;
    platform::Ref<platform::CanvasGroup> cg;
    bool isStart = false;
    bool isDone = false;
    int count = 0;
    float speed1 = 0, speed2 = 0;

    static constexpr float kOpenDelay = 2;
    static constexpr float kHideDelay = 2;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void Init();
    void onStoneClick(BonusPuzzleStone* stone);
    void OnStoneDestroy(BonusPuzzleStone* stone);

private:
    platform::Routine hide();
    // The release chance of this step: it rises after speed1 and again after speed2 stones.
    float chance() const;
};
