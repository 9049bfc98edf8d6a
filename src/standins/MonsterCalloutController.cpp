/*
 * Takes a segment from showing its stones to feeding the monster, with the game state as the gate
 * between the steps. StartPlay brings the stones out, CollectSelectedLetters queues the picked
 * ones, Update sends off the front one, and Eat judges it. Eat then either reopens the gate for
 * the next letter or leads on to the segment's outcome.
 */
#include "standins/MonsterCalloutController.h"

#include "content/Stone.h"
#include "letters/LetterController.h"
#include "levelplay/GameplayController.h"
#include "levelplay/GameplaySettings.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "shell/Common.h"
#include "shell/Timer.h"

#include <algorithm>

using LS = LetterController::LetterState;

// Built in one place so that OnDisable hands Remove the same owner and name that StartPlay
// registered.
TimerAction MonsterCalloutController::showNextAction() {
    return {this, "ShowNextLetter", [this] { ShowNextLetter(); }};
}

void MonsterCalloutController::Init() {
    if (auto* panel = scene()->Find("Panel - Monsters")) gameObject()->SetParent(panel, false);
    if (auto* game = GameplayController::Instance.get()) game->SetState(GameState::ThoughtBubbleAnimation);
}

void MonsterCalloutController::StartPlay() {
    auto* game = GameplayController::Instance.get();
    if (!game) return;
    game->SetState(GameState::SegmentIdle);
    ShowNextLetter();
    if (auto* timer = Timer::Instance.get())
        timer->Create(Timer::TimerCommand(timer->now(), game->ShowupBetweenLetterDelay, showNextAction()));
}

void MonsterCalloutController::ShowNextLetter() {
    auto* game = GameplayController::Instance.get();
    if (!game) return;
    // Shows at most one stone per call: the first in AllLetters order that is initialised and not
    // yet shown.
    for (auto* letter : game->AllLetters())
        if (!letter->shownUp() && letter->State() == LS::Inited) {
            letter->Showup();
            return;
        }
}

void MonsterCalloutController::OnDisable() {
    if (auto* timer = Timer::Instance.get()) timer->Remove(showNextAction());
}

void MonsterCalloutController::CollectSelectedLetters() {
    auto* game = GameplayController::Instance.get();
    if (!game) return;
    std::vector<LetterController*> picked;
    for (auto* letter : game->AllLetters())
        if (letter->State() == LS::Selected) picked.push_back(letter);
    // The sort is stable, so letters with equal times keep their AllLetters order.
    std::stable_sort(picked.begin(), picked.end(),
                     [](auto* a, auto* b) { return a->TimeSelected() < b->TimeSelected(); });
    for (auto* letter : picked) {
        // Leaving Selected keeps a later call from queueing the same letter twice.
        letter->State(LS::WaitingForMonster);
        mQueue.emplace_back(letter);
    }
}

void MonsterCalloutController::Update() {
    auto* game = GameplayController::Instance.get();
    if (!game || game->IsPause || game->IsPausePopup() || game->State() != GameState::CollectLetters) return;
    while (!mQueue.empty() && !mQueue.front())
        mQueue.pop_front();
    if (mQueue.empty()) return;
    LetterController* next = mQueue.front().get();
    mQueue.pop_front();
    next->GoToMonster(this);
    // Leaving CollectLetters holds back the rest of the queue until Eat sets that state again, so
    // letters set off one at a time.
    game->SetState(GameState::LetterComingToMonster);
}

void MonsterCalloutController::Eat(LetterController* letter) {
    auto* game = GameplayController::Instance.get();
    if (!game || !letter) return;
    game->SetState(GameState::EatingLetter);
    Segment* segment = game->CurrentSegment();
    Level* level = game->CurrentLevel();
    const std::string value = letter->stone() ? letter->stone()->value : std::string();
    bool right = false;
    if (segment && level && !segment->MonsterRequiredLetters.empty()) {
        if (isWordKind(level->monsterInputType)) {
            // Word letters must come in order. For a request of a, b the first letter must be a,
            // which moves mEatenInWord to 1, and then b is due. Once both are eaten the index is 2
            // and a further letter is wrong.
            right = static_cast<size_t>(mEatenInWord) < segment->MonsterRequiredLetters.size() &&
                    segment->MonsterRequiredLetters[static_cast<size_t>(mEatenInWord)] == value;
            if (right) ++mEatenInWord;
        } else {
            right = segment->MonsterRequiredLetters[0] == value;
            if (right) game->isSegmentComplete = true;
        }
    }
    letter->Eaten();
    if (!right) {
        Common::Instance->AddNonPauseAction([] {
            if (auto* g = GameplayController::Instance.get()) g->SegmentLose();
        });
    } else {
        game->AddLevelScoreToFlush(GameplaySettings::LetterScore);
        // Update drops dead references only from the front. Here they all go, so a queue that is
        // not empty holds a living letter and the game does not go back to collecting for nothing.
        mQueue.erase(std::remove_if(mQueue.begin(), mQueue.end(), [](auto& r) { return !r; }), mQueue.end());
        if (!mQueue.empty()) {
            game->SetState(GameState::CollectLetters);
            return;
        }
        game->SetState(GameState::SegmentIdle);
        if (!game->CheckIfSegmentWin(letter)) return;
    }
    // Both a wrong letter and a winning one get here. The game is looked up again when the delay
    // ends, as it may be gone by then.
    Invoke("EndEat", eatAnimationTime, [] {
        if (auto* g = GameplayController::Instance.get()) g->OnEatAnimationEnd();
    });
}
