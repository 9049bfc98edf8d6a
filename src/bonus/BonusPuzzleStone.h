#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"

#include <functional>
#include <string>

namespace platform {
class Image;
}

// One shiny stone of the bonus puzzle's shower: it flies straight up from the chest to a random point
// along the top and vanishes there, unless the child taps it first, which scores once.
class BonusPuzzleStone : public platform::Component, public platform::IPointerDownHandler {
public:
    std::function<void(BonusPuzzleStone*)> OnClick;
    std::function<void(BonusPuzzleStone*)> OnDestroy;
    // Canvas units per second.
    float Speed = 500;
    int ScoreToAdd = 50;
    platform::Ref<platform::Image> image;
    std::string HideParticles; // template of the sparkle a tapped stone leaves, may be empty
    platform::Vec2 target{};
    bool isClicked = false;
    int ScoreForBubble = 0;

    // Where the stones fly to: a random x in this half-width, this height in the holder.
    static constexpr float kTargetHalfWidth = 350, kTargetY = 315;
    static constexpr float kDestroyDelay = 0.3f;
    static constexpr float kBubbleSeconds = 1.4f;
    static constexpr float kParticlesScale = 31;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(platform::PointerEventData&) override;

    void addParticles();
    void addScore();
    void addScorebubble();
    void DestroyStone();

private:
    bool mDestroyed = false;
};
