#pragma once
#include "content/MonsterType.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Monster;
class UICircularParticleSystem;
class UIFlashAnimation;
namespace platform {
class AudioSource;
class Button;
class Image;
class Label;
class Slider;
} // namespace platform

// The level end popup. It plays out a small sequence: the win or lose screen with its fanfare, the
// camera zooming onto the monster, the level's score flowing into the monster's growth gauge while the
// shown score counts down, and, when a gauge level fills, a flash behind which the monster grows into
// its next stage. Then it may send an unhappy grown monster's status popup, and leaves the child next,
// retry and map.
class UILevelEndController : public platform::Component {
public:
    enum class status : int32_t {
        FirstZoomIn = 0,
        UpdateSlider = 1,
        WaitGageAnimation = 2,
        ZoomOutForGage = 3,
        GageAnimationIn = 4,
        ReaplaceMonster = 5,
        WaitGageZoomIn = 6,
        GageZoomIn = 7
    };

    platform::Ref<platform::Label> ScoreText;
    platform::Ref<platform::GameObject> Stars;
    // What the stars' plaque shows for a lost level instead: the stars still to win, empty.
    platform::Ref<platform::GameObject> LoseStars;
    // Sprites of the popup's first child.
    std::string LoseScreen, WinScreen;
    platform::Ref<platform::Button> NextButton, RetryButton, RetryFailButton, MapButton;
    // Celebration, on only for a won level.
    platform::Ref<UICircularParticleSystem> particles;
    platform::Ref<platform::Slider> MonsterGageSliderA;
    // Where a grown figure is made; none: where the old one stands.
    platform::Ref<platform::GameObject> monsterBar;
    platform::Ref<platform::Image> Icon_gage_1, Icon_gage_2, Icon_gage_3;
    std::string Icon_gage_on_1, Icon_gage_off_1, Icon_gage_on_2, Icon_gage_off_2, Icon_gage_on_3,
        Icon_gage_off_3;
    // Clip paths; an empty one is skipped. The failure music is never played: the lost fanfare is enough.
    std::string GameWinMusic, GameFailMusic, GameLostFanfare, GameWonFanfare, SoundEvolve, SoundScoreCount,
        SoundBarFull;
    // The flash template.
    std::string FlashTemplate = "Gameplay/FlashAnimation";

    // Monsters whose status popup was shown since the game started.
    std::map<MonsterType, bool> showenStatusPopup;
    platform::Ref<platform::AudioSource> SoundScoreCountSRC;
    bool isWin = false;
    bool isGageChanged = false;
    bool isStatusPopupShow = false;
    std::string NextGageSprite;
    std::shared_ptr<Monster> monster;
    std::deque<status> statusQueue;
    platform::Ref<UIFlashAnimation> flashAnimation;

    // A grown monster that was already seen complaining complains again one time in five.
    static constexpr float kRepeatStatusChance = 0.2f;
    // The uniform draw of that chance; tests pin it.
    std::function<float()> randomValue;

    static constexpr float kZoomedSize = 3.6f;
    static constexpr float kWideSize = 5;
    static constexpr float kOpenScale = 3.1f;
    static constexpr float kWinMusicAfter = 1.4f;
    static constexpr float kStatusAfter = 0.5f;
    static constexpr float kGageAnimationWait = 0.3f;
    static constexpr float kGageZoomInWait = 0.2f;
    // A gauge that does not fill stops short of full, so it never looks complete.
    static constexpr float kPartialCap = 98;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void NextLevel();
    void RetryLevel();
    void DisableAllButtons();
    void MapLevel();

    void onFirstZoomInDone();
    void onZoomOutDone();
    void onGageAnimationInDone();
    void onGageAnimationOutDone();
    void onGageZoomInDone() {}

    void ShowStatusPopup();

    // Where the gauge heads this frame.
    static float fillTarget(bool gageChanged, float gageValue);
    // The score shown once the gauge moved from `oldValue` to `newValue`: each percent takes cost / 100
    // points off, never below 0.
    static int countDown(int shown, float oldValue, float newValue, int cost);

    // Every step carried out since the popup opened, in order; for tests and the autoplay.
    const std::vector<status>& stepsTaken() const { return mStepsTaken; }
    // The sequence is over: nothing pending, no flash, and the status decision taken.
    bool sequenceDone() const;

private:
    void runStep(status step);
    void firstZoomIn();
    void updateSlider();
    void replaceMonster();
    void gageZoomIn();
    void startGageAnimation();
    bool showHideSliders();
    void showSlider(bool toAddGage);
    void UpdateGageSprite();
    void hideGageIcons();
    void setButtonsInteractable(bool on);
    void stopTick();
    void statusLater();
    platform::GameObject* figure() const;
    platform::Routine waitThen(float seconds, status next);

    std::vector<status> mStepsTaken;
    int mWaits = 0;
};
