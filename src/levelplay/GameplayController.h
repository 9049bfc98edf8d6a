#pragma once
#include "content/Booster.h"
#include "content/Level.h"
#include "content/LevelLoadHost.h"
#include "letters/BoosterHost.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "services/TimerAction.h"
#include "shared/PlayHost.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class LetterController;
class MonsterCalloutController;
class Monster;
class UISegmentsDisplay;
class UIScoreAnimationController;
class StartButton;
class BonusPuzzle;
class IceBoosterGaugeController;
class TutorialController;
class BoosterController;
enum class AnaliticsAction;

namespace platform {
class Label;
class Slider;
class AudioSource;
} // namespace platform

// Runs one level from its loading to its end: the states of play, the segments with their stones and
// monster, the countdown, the score and the stars. Its duties beyond the flow of a level live in companion
// files of their own: Countdown (time, points, stars), Bonus (the treasure chest), Boosters and Drag.
class GameplayController : public platform::Component,
                           public PlayHost,
                           public LevelLoadHost,
                           public BoosterHost {
public:
    using GameState = ::GameState;

    // Where the player is in the level.
    struct GameplayPositionStruct {
        int LevelIndex = 0;
        int SegmentIndex = -1;
        int LevelScore = 0;
        std::shared_ptr<Booster> SelectedBooster;
        std::array<bool, Level::kMaxSegments> SucsessSegments{};
        bool AllowMaxStars = true;

        int SucsessSegment() const;
        int LevelStars() const;
    };

    static inline platform::Ref<GameplayController> Instance;

    platform::Ref<platform::GameObject> CheatButton;
    int NumOfLevels = 0;
    std::shared_ptr<Level> DefaultLevelTempletes;
    std::vector<std::string> LetterPrefab_1; // stone template paths of the first family
    std::vector<std::string> LetterPrefab_2;
    std::vector<platform::Ref<platform::GameObject>> LettersLocations;
    platform::Ref<platform::GameObject> LettersPanel;
    std::string MonsterPrefab;
    platform::Ref<platform::GameObject> MonsterPanel;
    std::string BoosterPrefab;
    platform::Color MouseTrailMaterial = platform::Color::white(); // the finger trail's colour
    platform::Ref<platform::Label> LevelScoreText;
    platform::Ref<UISegmentsDisplay> SegmentsDisplay;
    platform::Ref<UIScoreAnimationController> ScoreAnimation;
    std::string FeedbackGO;
    platform::Ref<platform::GameObject> LevelBackground;
    platform::Ref<StartButton> startButton;
    platform::Ref<platform::GameObject> BonusGameHolder;
    std::string bonusPuzzlePrefabs;
    std::string SoundTimeup, SoundMargeLetters, SoundCancelDrag, SoundSpitsMeal, SoundScoreCount;
    std::vector<std::string> backgrounds;
    float segmentTime = 0;
    bool isTimeup = false;
    int ShowTreasureChestInSegment = -1;
    // The bonus puzzle holding play, if one is up.
    BonusPuzzle* RunningBonusPuzzle() const { return bonusPuzzlePopup.get(); }
    int SegmentToLoad = -1;
    platform::Ref<IceBoosterGaugeController> FreezeGauge;
    platform::Ref<platform::Slider> timerSlider;
    platform::Ref<platform::GameObject> timerTicks1, timerTicks2;
    // What the boosters leave running in a segment.
    bool toDoMagnet = false;
    float slowBoosterDuration = 0;
    float shildBoosterDuration = 0;
    bool isFreezeTimer = false;

    // Properties.
    GameState State() const override { return mState; }
    GameState PreviousState() const override { return mPreviousState; }
    float CountdownCounter() const override { return mCountdownCounter; }
    void CountdownCounter(float seconds) { mCountdownCounter = seconds; }
    int CurrentLevelIndex() const { return mGameplayPosition.LevelIndex; }
    // Where an index from outside (command line, store, button) enters: it is clamped to the levels
    // there are and moved off a level that cannot be played to the nearest one that can, then stored as
    // the profile's last playing level.
    void CurrentLevelIndex(int index);
    int CurrentSegmentIndex() const { return mGameplayPosition.SegmentIndex; }
    int CurrentLevelScore() const { return mGameplayPosition.LevelScore; }
    int CurrentLevelStars() const { return mGameplayPosition.LevelStars(); }
    int SucsessSegment() const { return mGameplayPosition.SucsessSegment(); }
    const GameplayPositionStruct& position() const { return mGameplayPosition; }
    Level* CurrentLevel() override;
    Segment* CurrentSegment() override;
    std::vector<std::shared_ptr<Level>>& getLevelList() override { return _levels; }
    const Level* getDefaultLevelTempletes() const override { return DefaultLevelTempletes.get(); }
    void onLevelsLoaded() override { mLevelsLoaded = true; }
    bool wantsLevelServer() const override;
    // Every level document has been read (the splash screen's play button waits for this).
    bool levelsLoaded() const { return mLevelsLoaded; }
    // Scene data: the game reads every level document before the first frame; tests fill the slots.
    bool LoadLevelsOnStart = true;
    // The level at that index, read on demand when its slot is still empty; none past the last level
    // or when its document was refused. The level list never grows here.
    Level* getLevel(int levelId);
    std::shared_ptr<Monster> CurrentMonster() override;
    void UpdateCurrentMonster();
    void setCurrentMonster(std::shared_ptr<Monster> monster) { _currentMonster = std::move(monster); }
    std::vector<LetterController*> AllLetters() const override;
    TutorialController* Tutorial();
    bool ReaplaceBackground_SelectMonster() const { return _reaplaceBackground_SelectMonster; }
    void ReaplaceBackground_SelectMonster(bool due) { _reaplaceBackground_SelectMonster = due; }
    const std::string& letterTemplate() const { return ltrPrefab; }
    float levelScoreToFlush() const { return _currentLevelScoreToFlush; }

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    // State machine.
    void SetState(GameState state) override;
    void LoadLevel(int levelIndex);
    void LoadFirstSegment();
    void LoadSegment(int segmentIndex);
    void LoadSegment();
    void StartSegment();
    void EndSegment();
    void LevelEnd();
    void ClearGameplay();
    bool HasNextSegment();

    // Scene pieces of a segment.
    void LoadBackground(const std::string& name);
    void LoadBackgroundTemplate(const std::string& templatePath);
    void DestroyBackground();
    void UpdateLauncherPoint();
    void CreateMonsters();
    void DestroyMonsters();
    void DestroyLetters();
    void SetMonsterHole(bool enabled);

    // Monster animation hooks.
    void OnEatAnimationEnd() override;
    void OnMealStartAnimationEnd() override;
    void SpitsMeal() override;
    platform::Vec2 getMonsterHandPosition() override;
    void PointAtNextButton();
    void onStatusCheatClick();

    // Spawning (booster tiles are in GameplayControllerBoosters.cpp).
    void CreateLetters();
    platform::GameObject* getLocationBySpawnId(const std::vector<platform::GameObject*>& locations,
                                               int spawnId);
    platform::GameObject* getLocationBySpawnId(int spawnId) override;

    // Countdown, scoring and the segment's outcome: GameplayControllerCountdown.cpp.
    void updateSegmentTime();
    void Countdown();
    // The countdown's identity on the timer.
    TimerAction countdownAction();
    void updateTimerSlider();
    bool NeedShowLetterWarning();
    LetterController* FindLetterInGame(const std::string& letterText);
    bool CheckIfSegmentWin(LetterController* eatenLetter) override;
    void SegmentWin();
    void SegmentLose() override;
    void ShowSegmentWinAnimation();
    void ShowSegmentLoseAnimation();
    void EndSegmentWinAnimation();
    void EndSegmentLoseAnimation() {}
    void PlayPositive();
    void ShowPositive(const std::string& fileName);
    int IncreaseLevelScore(int value, bool addFactor) override;
    int AddLevelScoreToFlush() const override { return static_cast<int>(_currentLevelScoreToFlush); }
    void AddLevelScoreToFlush(int value) override;
    void FlushLevelScore() override;

    // Boosters: GameplayControllerBoosters.cpp.
    void SetCurrentBooster(std::shared_ptr<Booster> booster);
    float calcSpeed(float mainSpeed) const override;
    void doDragMagnet(LetterController* dragedLetter);
    void DoFreezeBooster() override;
    void DoFireBooster(BoosterController* booster, LetterController* dragedLetter) override;
    void DoMagnetBooster(BoosterController* booster, LetterController* dragedLetter) override;
    void SlowMovmentBooster(BoosterController* booster, LetterController* dragedLetter) override;
    void ShowCalloutBooster(BoosterController* booster, LetterController* dragedLetter) override;
    void DoBounsLetterBooster(BoosterController* booster) override;
    void ShieldBooster(BoosterController* booster, LetterController* dragedLetter) override;
    void BadBooster() override;
    // Shows the booster's effect on the letter it acts on (the dragged one), for a while or for good.
    void addBoosterEfect(BoosterController* booster, float destroyAfter, LetterController* dragedLetter);
    // A letter the monster does not ask for in this segment.
    bool IsDistractor(LetterController* checkLetter);

    // What a stone asks of level play when it is touched; what a drag across other stones means is in
    // GameplayControllerDrag.cpp.
    void OnPlayerInteraction(LetterController* sender) override;
    void onBeginDragLetter(LetterController*) override {}
    void onDragLetter(LetterController* dragedLetter) override;
    void onEndDragLetter(LetterController*) override {}
    void cancelDrag(LetterController* letter);
    void margeLetters(LetterController* fromLetter, LetterController* toLetter) override;
    void CollectLettersToMonster(MonsterCalloutController* monster);
    void UnSelectAllLetters();
    void UnOverAllMonsters();
    bool SomeLettersSelected() const;
    void cancelDrag();

private:
    bool mLevelsLoaded = false;
    bool pointerOverMonster() const;
    void handlePointerRelease();
    void sendSegmentEvent(AnaliticsAction action);
    void StartTutorial();
    void showLevelEndPopup();
    // GameplayControllerCountdown.cpp
    void updateShownScore();
    float levelFactor() const;
    // The treasure chest and its bonus puzzle: GameplayControllerBonus.cpp.
    void SetSegmentToShowTreasureChest();
    void AddBonusPuzzle();
    void destroyBonusPuzzle();
    // GameplayControllerDrag.cpp
    void endSegmentLostByTouch();
    // GameplayControllerBoosters.cpp
    void resetBoosters();
    void updateBoosterTimes(float dt);

    GameState mState = GameState::None;
    GameState mPreviousState = GameState::None;
    float mCountdownCounter = 0;
    bool _reaplaceBackground_SelectMonster = true;
    GameplayPositionStruct mGameplayPosition;
    std::string ltrPrefab;
    std::vector<std::shared_ptr<Level>> _levels;
    float _currentLevelScoreToFlush = 0;
    platform::Ref<BonusPuzzle> bonusPuzzlePopup;
    std::shared_ptr<Monster> _currentMonster;
    platform::Ref<platform::AudioSource> SoundScoreCountSRC;
    platform::Ref<TutorialController> _tutorialController;
};
