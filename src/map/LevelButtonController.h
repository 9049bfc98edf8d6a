#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

namespace platform {
class Image;
class Label;
class Animator;
class Button;
} // namespace platform

// One level's pin on the map, named "Pin - Level <index>": open pins show their number and stars and
// start the level when tapped; locked pins show a lock and pop in one after another when the map opens.
class LevelButtonController : public platform::Component {
public:
    // The delay of the first locked pin's appearance, and the step between the next ones.
    static constexpr float kAppearDelay = 0.5f;
    static constexpr float kAppearStep = 0.2f;
    // How long the appear animation runs.
    static constexpr float kAppearSeconds = 0.5f;
    static constexpr float kHiddenScale = 0.01f;

    platform::Ref<platform::Image> StarImage1; // from one star
    platform::Ref<platform::Image> StarImage2; // only for three stars
    platform::Ref<platform::Image> StarImage3; // from two stars
    std::string StarEmpty, StarFill;
    platform::Ref<platform::Label> LevelNumberText;
    platform::Ref<platform::Image> LockImage;
    bool isInited = false;
    int highestOpenLevelIndex = 0;
    int levelIndex = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();
    void Appear();
    void onClick();

    // The level index in a pin's name, or -1 when the name does not carry one.
    static int levelIndexFromName(const std::string& name);

private:
    void startAnimator();
    void stopAnimator();
    void showStar(platform::Image* star, bool shown);
    platform::Button* button() const;
};
