// The segment's countdown, the points of a meal and of a won segment, the stars, and the pending points
// that the score bubble moves into the level score.
#include "levelplay/GameplayController.h"

#include "content/GameplaySettings.h"
#include "content/Stone.h"
#include "letters/LetterController.h"
#include "letters/UIScoreAnimationController.h"
#include "levelplay/Feedback.h"
#include "levelplay/StoneWarnings.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/UIController.h"
#include "services/AudioController.h"
#include "services/Timer.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using platform::GameObject;
using platform::Random;
using platform::Scene;

int GameplayController::GameplayPositionStruct::SucsessSegment() const {
    int n = 0;
    for (bool ok : SucsessSegments)
        n += ok ? 1 : 0;
    return n;
}

// Maps won segments to stars: 0 or 1 give none, 2 give one, 3 or 4 give two, and 5 give three. A
// timeout or a lost segment clears AllowMaxStars, and then even 5 wins stop at two stars.
int GameplayController::GameplayPositionStruct::LevelStars() const {
    int s = SucsessSegment();
    if (s >= 5) return AllowMaxStars ? 3 : 2;
    if (s >= 3) return 2;
    if (s == 2) return 1;
    return 0;
}

// Countdown() passes this to Timer::Remove, so the owner and the name should stay the same
// wherever the countdown is added or removed.
TimerAction GameplayController::countdownAction() {
    return {this, "Countdown", [this] { Countdown(); }};
}

// The shown score counts up by 10 a frame with a ticking sound, then settles on the exact score.
void GameplayController::updateShownScore() {
    auto* label = LevelScoreText.get();
    if (!label) return;
    int shown = 0;
    try {
        // The label's own text is the counter between frames. Text that is not a number throws and
        // counts as 0, so the display climbs from there.
        shown = std::stoi(label->text);
    } catch (...) {
        shown = 0;
    }
    auto* audio = AudioController::Instance.get();
    if (shown < mGameplayPosition.LevelScore) {
        // May overshoot for one call: 95 with a score of 100 shows 105, and the next call takes
        // the other branch and shows 100.
        shown += 10;
        if (!SoundScoreCountSRC && audio) {
            SoundScoreCountSRC = audio->PlaySound(SoundScoreCount, 0.15f, 1, false);
            if (auto* src = SoundScoreCountSRC.get()) src->loop = true;
        }
    } else {
        shown = mGameplayPosition.LevelScore;
        if (auto* src = SoundScoreCountSRC.get()) {
            // Looping is switched off first so that the current tick plays out; the sound's object
            // is destroyed on a later call, once it has fallen silent.
            src->loop = false;
            if (!src->isPlaying()) {
                src->Stop();
                if (Scene* s = scene()) s->Destroy(src->gameObject());
                SoundScoreCountSRC.reset();
            }
        }
    }
    label->text = std::to_string(shown);
}

// The segment's own time wins over the level's, and the level's over the game default. Zero or
// less counts as not set.
void GameplayController::updateSegmentTime() {
    Segment* segment = CurrentSegment();
    Level* level = CurrentLevel();
    if (segment && segment->SegmentTime > 0)
        segmentTime = segment->SegmentTime;
    else if (level && level->SegmentTime > 0)
        segmentTime = level->SegmentTime;
    else
        segmentTime = GameplaySettings::CountdownDefault;
}

// One tick of the segment clock. A pause stops all of it, while a freeze stops only the counter
// and the slider: stone warnings and the booster clocks go on. The end is tested before dt is
// added, so the tick that reaches segmentTime is acted on by the next call.
void GameplayController::Countdown() {
    if (isPaused()) return;
    StoneWarnings::update(*this);
    const float dt = platform::Time::deltaTime();
    if (mCountdownCounter >= segmentTime) {
        // Taken off the timer first, so that the end of the segment is handled once and its
        // delayed calls are not queued again every tick.
        if (auto* timer = Timer::Instance.get()) timer->Remove(countdownAction());
        // Running out of time costs the third star for the level, even when the segment itself is
        // complete.
        mGameplayPosition.AllowMaxStars = false;
        if (isSegmentComplete) {
            SegmentWin();
            Invoke("OnEatAnimationEnd", 1, [this] { OnEatAnimationEnd(); });
        } else {
            ShowSegmentLoseAnimation();
            Invoke("OnEatAnimationEnd", 0.6f, [this] { OnEatAnimationEnd(); });
        }
        return;
    }
    // isTimeup makes the warning sound play once and not on every tick of the last seconds.
    if (segmentTime - mCountdownCounter <= GameplaySettings::ShowTimeupSeconds && !isTimeup) {
        isTimeup = true;
        if (auto* audio = AudioController::Instance.get()) audio->PlaySound(SoundTimeup, 1, 1, true);
    }
    if (!isFreezeTimer) {
        mCountdownCounter += dt;
        updateTimerSlider();
    }
    updateBoosterTimes(dt);
}

void GameplayController::updateTimerSlider() {
    // Percent of the time used: 15 s of 60 give 15 / 0.6 = 25, so the slider stands at 75. Past
    // 100 it is held at 0.
    float p = mCountdownCounter / (segmentTime / 100);
    if (auto* slider = timerSlider.get()) slider->setValue(p > 100 ? 0 : 100 - p);
    if (auto* wheel = timerTicks1.get()) wheel->transform.localEulerAngles.z -= 1;
    if (auto* wheel = timerTicks2.get()) wheel->transform.localEulerAngles.z -= 2;
}

// True only while no stone is warning, which keeps warnings to one at a time for a caller that
// asks first. An empty playground gives true.
bool GameplayController::NeedShowLetterWarning() {
    for (auto* letter : AllLetters())
        if (letter->State() == LetterController::LetterState::Warning) return false;
    return true;
}

// Compares the text shown on the tile, not the stone's value, and returns the first match or null.
LetterController* GameplayController::FindLetterInGame(const std::string& letterText) {
    for (auto* letter : AllLetters())
        if (letter->displayedText() == letterText) return letter;
    return nullptr;
}

// Called with the stone just eaten, which may still be listed in AllLetters() and is therefore
// left out of the search. The segment is won when no other stone on the playground has a value the
// segment asks for; without a current segment it is won at once.
bool GameplayController::CheckIfSegmentWin(LetterController* eatenLetter) {
    if (auto* tutorial = scene()->FindObjectOfType<TutorialController>()) tutorial->EndTutorial();
    const int index = mGameplayPosition.SegmentIndex;
    if (index >= 0 && index < Level::kMaxSegments)
        mGameplayPosition.SucsessSegments[static_cast<size_t>(index)] = true;
    if (Segment* segment = CurrentSegment()) {
        auto letters = AllLetters();
        for (const auto& required : segment->MonsterRequiredLetters)
            for (auto* letter : letters)
                if (letter != eatenLetter && letter->stone() && letter->stone()->value == required)
                    return false;
    }
    SegmentWin();
    return true;
}

void GameplayController::SegmentWin() {
    Invoke("PlayPositive", 0.5f, [this] { PlayPositive(); });
    Level* level = CurrentLevel();
    int points = level ? GameplaySettings::successScore(level->monsterInputType) : 0;
    // The cast counts whole seconds only: 60 - 47.3 leaves 12.7 and pays for 12. After a timeout
    // the difference is zero or slightly negative, and a fraction of a second is cut to 0, so it
    // takes nothing away.
    points += GameplaySettings::PuzzleLeftTimeScore * static_cast<int>(segmentTime - mCountdownCounter);
    // Has to come before the animation, which looks at the pending points to decide whether the
    // score bubble plays.
    AddLevelScoreToFlush(points);
    ShowSegmentWinAnimation();
}

void GameplayController::ShowSegmentWinAnimation() {
    // The stones leave in a random order, one every 0.07 s.
    std::vector<std::pair<float, LetterController*>> order;
    for (auto* letter : AllLetters())
        order.emplace_back(Random::value(), letter);
    // Sorting by a random key shuffles the stones; only the key is compared, never the pointer.
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t r = 0; r < order.size(); ++r)
        order[r].second->DisapearWon(static_cast<float>(r) * 0.07f);
    SetState(GameState::SegmentWinAnimation);
    // When a bubble plays, the method returns without scheduling the end of the segment. With no
    // points or no bubble it goes straight on to EndSegmentWinAnimation().
    if (_currentLevelScoreToFlush > 0) {
        auto* bubble = ScoreAnimation.get();
        if (!bubble) bubble = scene()->FindObjectOfType<UIScoreAnimationController>();
        if (bubble) {
            bubble->Play();
            return;
        }
        // Without a score animation there is no burst: the points go in at once.
        FlushLevelScore();
    }
    EndSegmentWinAnimation();
}

void GameplayController::EndSegmentWinAnimation() {
    // The state check keeps a late call from ending a segment that has already moved on.
    if (mState == GameState::SegmentWinAnimation) Invoke("EndSegment", 1, [this] { EndSegment(); });
}

void GameplayController::SegmentLose() {
    ShowSegmentLoseAnimation();
}

// All stones leave at once, without the stagger of a win. It does not schedule what comes next:
// Countdown() and endSegmentLostByTouch() do that themselves with OnEatAnimationEnd.
void GameplayController::ShowSegmentLoseAnimation() {
    for (auto* letter : AllLetters())
        letter->DisapearLost(0);
    SetState(GameState::SegmentLoseAnimation);
    mGameplayPosition.AllowMaxStars = false;
}

void GameplayController::PlayPositive() {
    auto* audio = AudioController::Instance.get();
    // The name of the feedback that was played picks what is shown, so without an audio controller
    // nothing is shown either.
    if (audio) ShowPositive(audio->PlayFeedback("positive"));
}

void GameplayController::ShowPositive(const std::string& fileName) {
    if (FeedbackGO.empty()) return;
    auto* flow = UIController::Instance.get();
    GameObject* made = scene()->Instantiate(FeedbackGO, flow ? flow->GamePanel.get() : nullptr);
    if (!made) return;
    made->transform.localScale = platform::Vec3::one();
    if (auto* feedback = made->GetComponent<Feedback>()) feedback->init(fileName);
}

// Grows with the level, and the + 1 gives the first level a share too. With LevelScoreFactor at
// 0.25, say, LevelIndex 1 gives 0.5.
float GameplayController::levelFactor() const {
    return GameplaySettings::LevelScoreFactor * static_cast<float>(mGameplayPosition.LevelIndex + 1);
}

// Adds to the score at once and returns what was really added, for the caller's bubble. Fractions
// are cut: 15 points at a factor of 0.5 make 22.5 and count as 22.
int GameplayController::IncreaseLevelScore(int value, bool addFactor) {
    float r = static_cast<float>(value);
    if (addFactor) r = r + r * levelFactor();
    mGameplayPosition.LevelScore += static_cast<int>(r);
    return static_cast<int>(r);
}

// Pending points always get the level factor. Each amount is cut to a whole number before it is
// added, so the float total carries no fractions into the flush.
void GameplayController::AddLevelScoreToFlush(int value) {
    float v = static_cast<float>(value);
    _currentLevelScoreToFlush += static_cast<float>(static_cast<int>(v * (1 + levelFactor())));
}

void GameplayController::FlushLevelScore() {
    mGameplayPosition.LevelScore += static_cast<int>(_currentLevelScoreToFlush);
    // Emptied so that a second flush adds nothing.
    _currentLevelScoreToFlush = 0;
}
