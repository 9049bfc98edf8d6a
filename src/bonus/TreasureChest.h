#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <functional>
#include <string>

namespace platform {
class CanvasGroup;
class GameObject;
class Transform;
} // namespace platform

// A bonus popup simpler than the puzzle: a closed chest that opens when tapped, shows a random score and
// fades away a few seconds later. Taps before the last one needed only shake it.
class TreasureChest : public platform::Component {
public:
    std::function<void()> onDone;
    int clicksHad = 0;
    platform::Ref<platform::CanvasGroup> cg;
    platform::Ref<platform::GameObject> BoxClose, BoxOpen, ParticlesOpen;
    std::string SoundOpen, SoundOpenSFX, SoundSucsess, SoundSucsessSFX, SoundClick;
    float shakeSpeedX = 300; // kept with the others; the shake itself does not use it
    float shakeSpeedY = 70;
    float shakeSpeedZ = 70;
    platform::Vec3 initPosition{};
    platform::Vec3 initRotation{}; // degrees
    bool toShake = false;
    bool isDone = false;
    bool isTutorial = false;

    static constexpr float kOpenVoiceDelay = 1;
    static constexpr float kShakeSeconds = 0.3f;
    // The shake's swing in canvas units: a chest on a canvas needs more than one unit to be seen.
    static constexpr float kShakeReach = 8;
    static constexpr float kHideDelay = 3;
    static constexpr float kBubbleSeconds = 1.4f;
    // Where the tutorial's hand points, below and left of the chest's middle.
    static constexpr platform::Vec2 kTutorialOffset{50, 220};

    void Start() override;
    void Update() override;

    void onClick();
    void OpenChest();
    void startShake();
    void stoptShake();
    int getRandomScore();
    void addScore(int score);
    void addScorebubble(platform::Transform& parent, int score);
    void addTutorial();
    void playOpenVoice();

private:
    platform::Routine hide();
    void play(const std::string& clip);
};
