#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <memory>
#include <optional>
#include <string>

class MemoryGame;
class MemoryGameCouple;
namespace platform {
class Label;
}

// One card of the memory game. It turns about its vertical axis by a fixed step a frame (0 face down,
// 180 face up) and stops only inside a few degrees of those two; the cover and the picture swap when the
// card stands on its edge. The flat scene draws the turn by squeezing the card's body to the cosine
// of the angle, so the picture side, which faces the other way, is mirrored back on the body.
class MemoryGameCard : public platform::Component, public platform::IPointerDownHandler {
public:
    enum class CardStatus { Open = 0, Opening = 1, Close = 2, Closeing = 3, Wrong = 4 };

    // The cover, the picture side and the shadow, all on `Body`, which is squeezed by the turn.
    platform::Ref<platform::GameObject> Top, Back, Shadow, Body;
    // The picture on the face, and the letter written on a letter stone.
    platform::Ref<platform::GameObject> Picture;
    platform::Ref<platform::Label> Letter;
    platform::Ref<platform::GameObject> ParticleHolder;
    std::shared_ptr<MemoryGameCouple> Couple;

    void init(std::shared_ptr<MemoryGameCouple> couple, int place, float showDelay,
              const std::string& topSprite);
    void Close();
    void OnCorrect();
    void onReady();
    void setTopActive(bool b, bool isInit);
    void setBackActive(bool b, bool isInit);
    void setShadowActive(bool b, bool isInit);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(platform::PointerEventData&) override;

    CardStatus status() const { return mStatus; }
    // 1: the letter stone, 2: the picture.
    int place() const { return _place; }
    bool ready() const { return isReady; }
    bool matched() const { return mMatched; }
    // The angle about the vertical axis, as the rotation reads: 0 to 360.
    float turn() const;
    // The tilt while the card shakes.
    float tilt() const;
    platform::GameObject* flipEffect() const { return FlipParticle.get(); }
    platform::GameObject* matchEffect() const { return MatchParticle.get(); }

    // For tests: the card is in the middle of its bounce.
    bool bouncing() const { return mBouncing; }
    void setStatusForTest(CardStatus s) { mStatus = s; }

private:
    friend class MemoryGame;
    MemoryGame* game() const;
    void setTurn(float degrees);
    void turnStep();
    void shake();
    void showEffect(platform::GameObject* effect, bool on);
    platform::Routine bounce();

    platform::Ref<platform::GameObject> FlipParticle, MatchParticle;
    CardStatus mStatus = CardStatus::Close;
    bool isTop = false, isBack = false, isShadow = false;
    int _place = 1;
    bool isReady = false;
    bool mMatched = false;
    bool mBouncing = false;
    // When the dealt card turns face down, in game seconds.
    std::optional<float> mReadyAt;
    float shikeTime = 0;
    float shakeSpeedZ = 70;
};
