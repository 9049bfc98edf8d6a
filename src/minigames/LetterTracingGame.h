#pragma once
#include "minigames/BaseMiniGame.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class LetterTracingStone;
class TR_GameManager;
class TR_Shape;

// The letter tracing game: a row of stones, each with a letter shape. One stone after another flies to
// the middle, the child traces its letter stroke by stroke, the stone flies back and the child hears a
// praise. The letters come from the letter groups the child has reached, so only taught letters are
// traced. A shape template is a letter: the tracing library builds its shape.
class LetterTracingGame : public BaseMiniGame {
public:
    static constexpr float kTitleSeconds = 1.5f, kFirstStoneDelay = 1.5f;
    static constexpr float kPleasedSeconds = 0.5f, kNextStoneDelay = 1.0f;
    static constexpr float kMonsterStepSeconds = 0.8f;

    static inline platform::Ref<LetterTracingGame> Instance;

    platform::Ref<TR_GameManager> GameManager;
    platform::Ref<platform::GameObject> Title;
    // Clip path, played when a stone has reached the middle.
    std::string StartTraceingSound;
    // Developer letters, used instead of the groups with the developer flag.
    std::vector<std::string> LettersForTesting;
    std::vector<std::string> LettersGroup_1, LettersGroup_2, LettersGroup_3, LettersGroup_4, LettersGroup_5;
    // The monster's world x while the letters are traced, out of the letter's way; none: it stays.
    std::optional<float> MonsterPlace;
    // In play order; their number is the number of letters traced in one game.
    std::vector<platform::Ref<LetterTracingStone>> Stones;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void init(std::shared_ptr<Monster> monster) override;

    void complete();
    void LoadNextStone();
    void initStones();
    void onStoneLocated();
    void onStoneHided();
    void sd();
    void ShowPositiveFeedback();
    void UpdateLettersForGroup();
    void FillStones();

    // For tests and the autoplay.
    const std::deque<std::string>& queuedLetters() const { return shapesQueue; }
    int stonesDone() const { return currentStone; }
    LetterTracingStone* stoneInPlay() const;
    platform::GameObject* feedback() const { return FeedbackGO.get(); }

private:
    void setEmotion(int state);
    void stepMonsterAside();
    static void walkMonster(platform::GameObject& figure, platform::Vec3 to);
    // A stone from the current one on still holds a letter.
    bool lettersLeft() const;
    static std::string profileSuffix();

    std::deque<std::string> shapesQueue;
    int currentStone = 0;
    // The letter on each stone, in `Stones` order; empty for a stone without one.
    std::vector<std::string> mStoneLetters;
    platform::Ref<platform::GameObject> FeedbackGO;
    // Where the monster stood before it stepped aside.
    std::optional<platform::Vec3> mMonsterHome;
};
