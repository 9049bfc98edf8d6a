/*
 * Runs a segment from the monster's side: it shows the request in a thought bubble, brings the
 * stones up, feeds the collected ones to the mouth and judges each. Init starts the bubble, and
 * the request and its sound follow by delayed calls; StartPlay then sets a timer that shows the
 * stones one by one. CollectSelectedLetters fills a queue, Update sends its front stone, and Eat
 * either asks for the next or closes the round. The host's GameState keeps these steps in turn,
 * requiredLetterIndex tracks progress through a word, and monsterState drives the animator. Start
 * has to run first, since it finds the bubble image the rest relies on.
 */
#include "letters/MonsterCalloutController.h"

#include "content/GameplaySettings.h"
#include "content/Level.h"
#include "content/Segment.h"
#include "content/Stone.h"
#include "content/VoiceClipPath.h"
#include "letters/BoosterController.h"
#include "letters/BoosterHost.h"
#include "letters/HoleButtonController.h"
#include "letters/LetterController.h"
#include "letters/NeededLettersAnimation.h"
#include "letters/RequestRecorder.h"
#include "monsters/Monster.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AudioController.h"
#include "services/Common.h"
#include "services/Timer.h"
#include "services/VoiceSequence.h"
#include "shared/PlayHost.h"
#include "shared/SceneNames.h"

#include <algorithm>

using platform::Color;
using platform::GameObject;
using LS = LetterController::LetterState;

// Built anew at each call, so the action that is removed is not the object that was added.
// Callbacks cannot be compared, so the pairing rests on the owner and the name, and the name must
// stay the same.
TimerAction MonsterCalloutController::showupLetterAction() {
    return {this, "ShowupLetter", [this] { ShowupLetter(); }};
}

TimerAction MonsterCalloutController::startPlayAction() {
    return {this, "StartPlay", [this] { StartPlay(); }};
}

// Fetched on the first call that finds a host and kept from then on. It can still be null, so
// callers test it.
std::shared_ptr<Monster> MonsterCalloutController::monster() {
    if (auto* g = PlayHost::current(); !_monster && g) _monster = g->CurrentMonster();
    return _monster;
}

// Adds the group to the bubble's own object on first use, so one group controls the bubble's
// fading and its input. Gives null while bubbleImage is not set.
platform::CanvasGroup* MonsterCalloutController::getCanvasGroup() {
    if (!cg)
        if (auto* bubble = bubbleImage.get())
            cg = bubble->gameObject()->AddComponent<platform::CanvasGroup>();
    return cg.get();
}

// If the figure is not in the scene, animController keeps its value. SetMonsterState and the
// hole's click handler search again while it is empty.
void MonsterCalloutController::findAnimator() {
    if (auto* figure = scene()->Find(scene_names::kMonster))
        animController = figure->GetComponentInChildren<platform::Animator>();
}

// The list must not be empty, which callers check first. The index relies on Range leaving out its
// upper bound: three entries ask for Range(0, 3) and must get 0, 1 or 2.
int MonsterCalloutController::randomEntry(const std::vector<int>& list) const {
    return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
}

// The last argument is the pitch, so these effects sound at normal pitch while the request is
// spoken in the monster's own. Without an audio controller nothing happens.
void MonsterCalloutController::play(const std::string& clip, float volume) {
    if (auto* audio = AudioController::Instance.get()) audio->PlaySound(clip, volume, 1);
}

void MonsterCalloutController::Start() {
    findAnimator();
    if (auto* anim = animController.get()) {
        anim->SetInteger("EatState", 0);
        anim->SetInteger("IdleState", 0);
        anim->SetInteger("EmotionState", 0);
    }
    // Has to come before getCanvasGroup, which hangs its group on this image's object.
    bubbleImage = gameObject()->GetComponentInChildren<platform::Image>(true);
    if (auto* group = getCanvasGroup()) {
        // The bubble takes no input until PlayCalloutSound turns it on, so a tap cannot ask for
        // the request before it has been spoken once.
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (auto* hide = HidePartical.get()) hide->SetActive(false);
}

void MonsterCalloutController::Init() {
    requiredLetterIndex = 0;
    // Read before anything else, because the font size, the form of the request and the judging of
    // letters all depend on it. Without a level the earlier value stays.
    if (auto* g = PlayHost::current())
        if (Level* level = g->CurrentLevel()) mMonsterInputType = level->monsterInputType;
    if (auto* label = text.get())
        label->fontSize = (mMonsterInputType == MonsterInputType::LetterInWord ||
                           mMonsterInputType == MonsterInputType::Word)
                              ? FontSizeWord
                              : FontSizeLetter;
    if (auto* panel = scene()->Find(scene_names::kMonstersPanel)) {
        gameObject()->SetParent(panel, false);
        // Set after the change of parent, since a local position counts from the new parent.
        transform().localPosition = {0, 0, 0};
    }
    subscribeHole();
    ThoughtBubbleAnimation();
    SetMonsterState(MonsterState::Idle);
}

void MonsterCalloutController::subscribeHole() {
    auto* g = PlayHost::current();
    auto* button = g ? g->MonsterHoleButton.get() : nullptr;
    // Null when there is no host, no button or no controller on the button; the callout then runs
    // without hole events.
    holeButtonController = button ? button->GetComponent<HoleButtonController>() : nullptr;
    auto* hole = holeButtonController.get();
    if (!hole) return;
    using H = HoleButtonController;
    H::add(hole->onPointerEnter, {this, "OnPointerEnter", [this](auto&) { OnPointerEnter(); }});
    H::add(hole->onPointerDown, {this, "OnPointerDown", [this](auto&) { OnPointerDown(); }});
    H::add(hole->onPointerExit, {this, "OnPointerExit", [this](auto&) { OnPointerExit(); }});
    H::add(hole->onPointerUp, {this, "OnPointerUp", [this](auto&) { OnPointerUp(); }});
    H::add(hole->onPointerClick, {this, "HoleButtonController_onPointerClick",
                                  [this](auto&) { HoleButtonController_onPointerClick(); }});
    // Remembers the very hole that got the handlers, so they are later taken off that one even if
    // the host's button has changed since.
    mSubscribedHole = hole;
}

void MonsterCalloutController::unsubscribeHole() {
    auto* hole = mSubscribedHole.get();
    if (!hole) return;
    using H = HoleButtonController;
    // The callbacks are left empty because the owner and the name identify an entry. Each name
    // must match the one used in subscribeHole, or that handler stays attached.
    H::remove(hole->onPointerEnter, {this, "OnPointerEnter", {}});
    H::remove(hole->onPointerDown, {this, "OnPointerDown", {}});
    H::remove(hole->onPointerExit, {this, "OnPointerExit", {}});
    H::remove(hole->onPointerUp, {this, "OnPointerUp", {}});
    H::remove(hole->onPointerClick, {this, "HoleButtonController_onPointerClick", {}});
    mSubscribedHole.reset();
}

void MonsterCalloutController::OnDisable() {
    // The timer's actions hold this object by plain pointer, so they must go before it does, or a
    // later tick would call into a dead object.
    if (auto* timer = Timer::Instance.get()) {
        timer->Remove(showupLetterAction());
        timer->Remove(startPlayAction());
    }
    unsubscribeHole();
    // A letter's sounds do not run on into the next segment.
    if (auto* spoken = mSpoken.get()) spoken->Stop();
}

void MonsterCalloutController::OnPointerEnter() {
    IsMouseOver = true;
}
void MonsterCalloutController::OnPointerDown() {
    IsMouseOver = true;
}
void MonsterCalloutController::OnPointerExit() {
    IsMouseOver = false;
}
// A release clears the flag even if the pointer is still above the hole; the next enter or press
// sets it again.
void MonsterCalloutController::OnPointerUp() {
    IsMouseOver = false;
}

void MonsterCalloutController::HoleButtonController_onPointerClick() {
    // Puts off the next idle pose by a full 0.8 seconds.
    idleStateTimer = 0;
    if (!animController) findAnimator();
}

// The thought bubble pops up; the request follows a second later.
void MonsterCalloutController::ThoughtBubbleAnimation() {
    if (auto* g = PlayHost::current()) g->SetState(GameState::ThoughtBubbleAnimation);
    if (auto* anim = gameObject()->GetComponentInChildren<platform::LegacyAnimation>(true))
        anim->Play("ThoughtBubbleAnimation");
    if (auto* show = ShowPartical.get()) show->SetActive(true);
    if (auto* image = gameObject()->GetComponentInChildren<platform::Image>(true)) image->setEnabled(true);
    Invoke("EndThoughtBubbleAnimation", 1, [this] { EndThoughtBubbleAnimation(); });
}

void MonsterCalloutController::EndThoughtBubbleAnimation() {
    ShowNeededLetters();
}

// Looks exactly two levels down, at the children of this object's children, and matches by name. A
// picture or text placed at another depth in the template would not be switched.
void MonsterCalloutController::showPictureInsteadOfText() {
    for (auto& child : gameObject()->children())
        for (auto& grandchild : child->children()) {
            if (grandchild->name == scene_names::kCalloutPicture) grandchild->SetActive(true);
            if (grandchild->name == scene_names::kCalloutText) grandchild->SetActive(false);
        }
}

void MonsterCalloutController::ShowNeededLetters() {
    // Serves both as the length of the letters' animation and as its switch: at zero no animation
    // is made. SoundLetter leaves it at zero and shows only the picture, while SoundWord shows the
    // picture and still runs an animation of 1.5.
    float length = 0;
    switch (mMonsterInputType) {
    case MonsterInputType::Letter:
        length = 1;
        break;
    case MonsterInputType::LetterInWord:
        length = 1.2f;
        break;
    case MonsterInputType::Word:
        length = 1.5f;
        break;
    case MonsterInputType::SoundWord:
        showPictureInsteadOfText();
        length = 1.5f;
        break;
    case MonsterInputType::SoundLetter:
        showPictureInsteadOfText();
        break;
    }
    // Spoken for every kind of request, with or without the letters' animation.
    Invoke("PlayCalloutSound", 0.5f, [this] { PlayCalloutSound(); });
    if (length > 0) {
        // Kept as a member because Eat later unmarks letters on it, one for each right stone.
        mNeededLettersAnimation = std::make_shared<NeededLettersAnimation>(text.get(), this);
        mNeededLettersAnimation->Show(length);
    }
}

void MonsterCalloutController::PlayCalloutSound() {
    // Done ahead of every early return below, so the bubble can be tapped even when there is no
    // segment or the clip is missing.
    if (auto* group = getCanvasGroup()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    auto* g = PlayHost::current();
    Segment* segment = g ? g->CurrentSegment() : nullptr;
    if (!segment) return;
    auto m = monster();
    // Without a monster the voice falls back to normal pitch.
    const float pitch = m ? m->Pitch : 1;
    auto* audio = AudioController::Instance.get();
    // A letter heard by its sound alone: its name, then its sounds, each in the monster's voice. A tap
    // says them all again from the start.
    if (mMonsterInputType == MonsterInputType::SoundLetter) {
        // Stops a sequence that is still running, so a second tap does not lay two voices over
        // each other.
        if (auto* spoken = mSpoken.get()) spoken->Stop();
        const auto clips = VoiceClipPath::spokenForSegment(mMonsterInputType, *segment);
        if (clips.empty()) platform::Log::warning("Sound is missing - ''");
        // The audio controller names each clip it cannot find once and says the others.
        if (audio && !clips.empty()) mSpoken = audio->PlaySequence(clips, 1, pitch);
        return;
    }
    // Built from level content, so it is looked up only inside the asset folder.
    const std::string path = VoiceClipPath::forSegment(mMonsterInputType, *segment);
    // A clip in either format will do. If there is none, the name is logged and play goes on in
    // silence.
    if (path.empty() || !platform::Resources::locate(path, {".ogg", ".wav"})) {
        platform::Log::warning("Sound is missing - '" + path + "'");
        return;
    }
    if (audio) audio->PlaySound(path, 1, pitch);
}

void MonsterCalloutController::onCalloutClicked() {
    // Once the bubble has been hidden its object is inactive, and the request can no longer be
    // replayed this way.
    if (auto* bubble = bubbleImage.get(); bubble && bubble->gameObject()->activeSelf()) PlayCalloutSound();
}

void MonsterCalloutController::StartPlay() {
    SetMonsterState(MonsterState::Idle);
    auto* g = PlayHost::current();
    if (!g) return;
    g->SetState(GameState::SegmentIdle);
    if (auto* timer = Timer::Instance.get()) {
        // Removes the action that leads here, so that a pending start cannot begin the round a
        // second time.
        timer->Remove(startPlayAction());
        // Repeats ShowupLetter from now on, with the host's delay between stones, until
        // ShowupLetter itself removes the timer.
        timer->Create(Timer::TimerCommand(timer->now(), g->ShowupBetweenLetterDelay, showupLetterAction()));
    }
}

// Shows at most one stone per call, in the order of AllLetters. With three stones, three ticks
// bring them up, and the fourth finds none left and ends the timer.
void MonsterCalloutController::ShowupLetter() {
    auto* g = PlayHost::current();
    if (!g) return;
    for (auto* letter : g->AllLetters())
        if (!letter->IsShownup()) {
            letter->Showup();
            return;
        }
    if (auto* timer = Timer::Instance.get()) timer->Remove(showupLetterAction());
}

void MonsterCalloutController::hideCallout() {
    if (auto* show = ShowPartical.get()) show->SetActive(false);
    if (auto* hide = HidePartical.get()) hide->SetActive(true);
    // Gives the hiding particles half a second before the bubble itself goes.
    Invoke("hide2", 0.5f, [this] { hide2(); });
}

void MonsterCalloutController::hide2() {
    auto* bubble = bubbleImage.get();
    auto* g = PlayHost::current();
    Level* level = g ? g->CurrentLevel() : nullptr;
    if (!bubble || !level) return;
    // The level's number picks the way of hiding: 0 hides the bubble at once, 3 blinks it three
    // times and then hides it, and a negative number leaves it in view.
    if (level->hideCallout == 0) {
        bubble->gameObject()->SetActive(false);
        if (auto* group = getCanvasGroup()) {
            group->interactable = false;
            group->blocksRaycasts = false;
        }
    } else if (level->hideCallout > 0) {
        // Two blinks at once would pull the same alpha in opposite directions, so the earlier one
        // is stopped first.
        StopCoroutine(mBlink);
        mBlink = StartCoroutine(Blink(level->hideCallout));
    }
}

void MonsterCalloutController::reshowCallout() {
    auto* bubble = bubbleImage.get();
    auto* g = PlayHost::current();
    Level* level = g ? g->CurrentLevel() : nullptr;
    // Brings the bubble back only in levels that blink it away, and only after it is gone. While
    // it is still active, blinking included, the call does nothing.
    if (!bubble || !level || level->hideCallout <= 0 || bubble->gameObject()->activeSelf()) return;
    bubble->gameObject()->SetActive(true);
    if (auto* group = getCanvasGroup()) {
        // The end of the last blink turned input off, so it has to be turned on again for the
        // bubble to be tapped.
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    StopCoroutine(mBlink);
    mBlink = StartCoroutine(Blink(GameplaySettings::BoosterShowCalloutTimes));
}

// Fades the bubble down and up the given number of times, then out for good; with zero times only
// the last fade runs. If it is stopped halfway, alpha stays where it was and the next run goes on
// from there.
platform::Routine MonsterCalloutController::Blink(int times) {
    auto* group = getCanvasGroup();
    if (!group) co_return;
    for (int i = 0; i < times; ++i) {
        // Going from 1 to 0.2 in steps of 0.025 takes about 32 steps, each after a wait of 0.01
        // seconds, so roughly a third of a second or longer.
        while (group->alpha > 0.2f) {
            co_await platform::WaitSeconds(0.01f);
            group->alpha -= 0.025f;
        }
        // The random pause makes the blinking uneven.
        co_await platform::WaitSeconds(platform::Random::Range(0.0f, 0.2f));
        while (group->alpha < 1) {
            co_await platform::WaitSeconds(0.01f);
            group->alpha += 0.025f;
        }
        co_await platform::WaitSeconds(platform::Random::Range(0.0f, 0.2f));
    }
    while (group->alpha > 0) {
        co_await platform::WaitSeconds(0.01f);
        group->alpha -= 0.025f;
    }
    if (auto* bubble = bubbleImage.get()) bubble->gameObject()->SetActive(false);
    group->interactable = false;
    group->blocksRaycasts = false;
    // Restored only after the object is inactive, so the bubble does not flash up, yet is fully
    // opaque when reshowCallout activates it again.
    group->alpha = 1;
}

// Now and then one of the monster's idle poses, while it is not eating.
void MonsterCalloutController::FixedUpdate() {
    // SetMonsterState zeroes the timer, and in these two states it does not grow, so the monster
    // stays in them. Every other state falls back to Idle after 0.8 seconds, which is how long a
    // happy, sad or swallowing pose can last.
    if (monsterState != MonsterState::Eating && monsterState != MonsterState::Finished)
        idleStateTimer += platform::Time::fixedDeltaTime();
    if (idleStateTimer < 0.8f) return;
    idleStateTimer = 0;
    // Set directly and not through SetMonsterState, so EmotionState keeps its value and IdleState
    // is free to take a random pose below.
    monsterState = MonsterState::Idle;
    auto* anim = animController.get();
    if (!anim) return;
    anim->SetInteger("EatState", 0);
    auto m = monster();
    // Drawn again every 0.8 seconds: about three times in ten one of the monster's poses,
    // otherwise the plain pose 0. The test for an empty list protects randomEntry.
    if (platform::Random::value() < 0.3f && m && !m->IdleStates.empty())
        anim->SetInteger("IdleState", randomEntry(m->IdleStates));
    else
        anim->SetInteger("IdleState", 0);
}

void MonsterCalloutController::SetMonsterState(MonsterState state) {
    if (!animController) findAnimator();
    // Setting the same state again is ignored, so a running pose is not drawn anew. Idle is the
    // exception, since setting it also clears all three animator parameters.
    if (state != MonsterState::Idle && state == monsterState) return;
    // Recorded even when there is no animator, because FixedUpdate and Update go by this field.
    monsterState = state;
    idleStateTimer = 0;
    auto* anim = animController.get();
    if (!anim) return;
    auto m = monster();
    // Picks one of the monster's own poses at random. If the list is empty, the parameter keeps
    // its value.
    auto drawn = [&](const std::vector<int>& list, const char* parameter) {
        if (m && !list.empty()) anim->SetInteger(parameter, randomEntry(list));
    };
    switch (state) {
    case MonsterState::Idle:
        anim->SetInteger("IdleState", 0);
        anim->SetInteger("EmotionState", 0);
        anim->SetInteger("EatState", 0);
        break;
    case MonsterState::Happy:
        anim->SetInteger("IdleState", 0);
        // The monster has to be tested here, because m->HappyStates is evaluated before drawn can
        // make its own test.
        if (m) drawn(m->HappyStates, "EmotionState");
        break;
    case MonsterState::Sad:
        anim->SetInteger("IdleState", 0);
        if (m) drawn(m->SadStates, "EmotionState");
        break;
    case MonsterState::Eating:
        // The value 1 means an open mouth, and Eat turns away any stone while the parameter holds
        // something else.
        anim->SetInteger("EatState", 1);
        anim->SetInteger("IdleState", 0);
        break;
    case MonsterState::EatGood:
        if (m) drawn(m->EatStates, "EatState");
        break;
    case MonsterState::EatBad:
        if (m) drawn(m->NoEatStates, "EatState");
        break;
    // Touches no parameter, so a pose drawn just before goes on playing while Update fades the
    // bubble.
    case MonsterState::Finished:
        break;
    }
}

void MonsterCalloutController::CollectSelectedLetters() {
    auto* g = PlayHost::current();
    if (!g) return;
    std::vector<LetterController*> picked;
    for (auto* letter : g->AllLetters())
        if (letter->State() == LS::Selected) {
            // Takes the stone out of Selected, so another call does not gather it twice. One
            // without a model keeps its state but is queued all the same.
            if (letter->stone()) letter->State(LS::WaitingForMonster);
            picked.push_back(letter);
        }
    SortByTimeAndEnqueue(std::move(picked));
}

void MonsterCalloutController::SortByTimeAndEnqueue(std::vector<LetterController*> letters) {
    // A new gathering replaces whatever was left of the last one.
    mSelectedLettersToCollectQueue.clear();
    // Stones picked at 4.1, 2.5 and 3.0 leave in the order 2.5, 3.0, 4.1. This matters in words,
    // where each stone is judged against the next required letter. Stones with equal times may
    // come in either order.
    std::sort(letters.begin(), letters.end(),
              [](LetterController* a, LetterController* b) { return a->TimeSelected() < b->TimeSelected(); });
    for (auto* letter : letters)
        mSelectedLettersToCollectQueue.emplace_back(letter);
}

void MonsterCalloutController::Update() {
    // One collected stone at a time flies to the mouth; the next leaves once this one is eaten.
    auto* g = PlayHost::current();
    if (g && g->CurrentActive.get() == this && !g->IsPause && !g->IsPausePopup() &&
        g->State() == GameState::CollectLetters && !mSelectedLettersToCollectQueue.empty()) {
        LetterController* next = mSelectedLettersToCollectQueue.front().get();
        // Popped before the test, so a stone that no longer exists is dropped and the next one
        // gets its turn in a later frame.
        mSelectedLettersToCollectQueue.pop_front();
        if (next) {
            next->GoToMonster(this);
            // Closes the condition above until Eat sets CollectLetters again, which keeps a second
            // stone from leaving early.
            g->SetState(GameState::LetterComingToMonster);
        }
    }
    if (monsterState == MonsterState::Finished) {
        if (auto* group = getCanvasGroup()) {
            group->interactable = false;
            group->blocksRaycasts = false;
        }
        // Each frame covers a share of what is left: at 0.02 seconds per frame the share is 0.1,
        // so alpha goes 1, 0.9, 0.81 and slows down towards zero.
        const float t = platform::Time::deltaTime() * 5;
        const Color gone{1, 1, 1, 0};
        if (auto* bubble = bubbleImage.get()) bubble->color = Color::lerp(bubble->color, gone, t);
        if (auto* image = playImage.get()) image->color = Color::lerp(image->color, gone, t);
        if (auto* label = text.get()) label->gameObject()->SetActive(false);
    }
}

bool MonsterCalloutController::IsGoodLetter(LetterController* letter) {
    return IsGoodLetter(letter, requiredLetterIndex);
}

// Looks ahead without moving on: with indexToAdd at 1 it asks about the letter after the one
// needed now. Past the end of the word the answer is false.
bool MonsterCalloutController::IsGoodNextLetter(LetterController* letter, int indexToAdd) {
    return IsGoodLetter(letter, requiredLetterIndex + indexToAdd);
}

// In a word the stone must match the letter at the given place: for C, A, T and index 1 only A is
// right. Other requests compare with the first entry whatever the index, though the index must
// still lie within the list. Without a segment, a stone or its model the answer is false.
bool MonsterCalloutController::IsGoodLetter(LetterController* letter, int letterIndex) {
    auto* g = PlayHost::current();
    Segment* segment = g ? g->CurrentSegment() : nullptr;
    if (!segment || !letter || !letter->stone()) return false;
    const auto& required = segment->MonsterRequiredLetters;
    if (letterIndex < 0 || letterIndex >= static_cast<int>(required.size())) return false;
    const std::string& value = letter->stone()->value;
    return isWordKind(mMonsterInputType) ? value == required[static_cast<size_t>(letterIndex)]
                                         : value == required[0];
}

void MonsterCalloutController::Eat(LetterController* letter) {
    auto* anim = animController.get();
    auto* g = PlayHost::current();
    // Only an open mouth eats.
    if (!anim || anim->GetInteger("EatState") != 1 || !g || !letter) return;
    g->SetState(GameState::EatingLetter);
    // Set before judging, because EatBadLetter and the win check take the stone from here.
    mCurrentLetterInMouth = letter;
    RequestRecorder::StoneEaten(*this, *letter);
    if (auto* booster = dynamic_cast<BoosterController*>(letter)) {
        // No dragged letter here: the booster went into the mouth and not onto another stone.
        EatBooster(booster, nullptr);
    } else if (!IsGoodLetter(letter, requiredLetterIndex)) {
        EatBadLetter();
        play(SoundWrongAnswer);
        play(SoundEat);
        // Follows the EatBad set in EatBadLetter. The spitting pose stays, while Finished keeps
        // the idle timer from ending it and lets the bubble fade.
        SetMonsterState(MonsterState::Finished);
        return;
    } else {
        EatGoodLetter(letter);
        // Empty when the request came without a letters' animation, as for SoundLetter.
        if (mNeededLettersAnimation) mNeededLettersAnimation->UnMarkFirstLetter();
    }
    // With stones still waiting, CollectLetters lets Update send the next, and Eating keeps the
    // mouth open for it. The answer sounds and the win check wait for the last stone of the queue.
    if (!mSelectedLettersToCollectQueue.empty()) {
        g->SetState(GameState::CollectLetters);
        SetMonsterState(MonsterState::Eating);
        return;
    }
    if (!SoundCorrectAnswers.empty())
        play(SoundCorrectAnswers[static_cast<size_t>(
            platform::Random::Range(0, static_cast<int>(SoundCorrectAnswers.size())))]);
    play(SoundEat);
    SetMonsterState(MonsterState::EatGood);
    // Set before the win check, so that a state chosen there is not overwritten.
    g->SetState(GameState::SegmentIdle);
    if (g->CheckIfSegmentWin(mCurrentLetterInMouth.get())) {
        play(SoundCorrentLetterFinish, 0.35f);
        SetMonsterState(MonsterState::Finished);
    } else {
        play(SoundCorrentLetter, 0.35f);
    }
}

void MonsterCalloutController::EatGoodLetter(LetterController* letter) {
    auto* g = PlayHost::current();
    if (!g || !letter) return;
    if (isWordKind(mMonsterInputType)) {
        // Moves on to the next letter of the word, so the stone that follows is judged against
        // that one.
        requiredLetterIndex += 1;
        g->AddLevelScoreToFlush(letter->numSubLetters <= 0 ? GameplaySettings::LetterScore
                                                           : GameplaySettings::LetterInWordComboScore);
    } else {
        int score = 0;
        // Tested first, so a stone from a collected group gets the flat combo score whatever it
        // has gathered. Otherwise a lone stone gets LetterScore, and one with two gathered onto it
        // gets 3 times LetterInComboScore.
        if (g->PreviousState() == GameState::CollectLetters)
            score = GameplaySettings::LetterComboScore;
        else if (letter->numSubLetters <= 0)
            score = GameplaySettings::LetterScore;
        else
            score = (letter->numSubLetters + 1) * GameplaySettings::LetterInComboScore;
        // Outside words one right stone fulfils the request. In a word the flag is not set here,
        // as more letters may be due.
        g->isSegmentComplete = true;
        g->AddLevelScoreToFlush(score);
    }
    // Comes last, after numSubLetters has been read for the score.
    letter->Eaten();
}

void MonsterCalloutController::EatBadLetter() {
    SetMonsterState(MonsterState::EatBad);
    if (auto* letter = mCurrentLetterInMouth.get()) letter->Spilt();
    SegmentLose();
}

// The wrong stone ends the segment at the next frame in which play is not paused.
void MonsterCalloutController::SegmentLose() {
    if (auto* common = Common::Instance.get())
        common->AddNonPauseAction([] {
            if (auto* g = PlayHost::current()) g->SegmentLose();
        });
}

// Starts the booster's effect and then uses the booster up. The dragged letter may be null, as it
// is when Eat calls. If there is no play host or no booster host, nothing happens and the booster
// is not consumed.
void MonsterCalloutController::EatBooster(BoosterController* booster, LetterController* dragedLetter) {
    auto* g = PlayHost::current();
    auto* effects = BoosterHost::current();
    if (!booster || !g || !effects) return;
    // A booster without a model counts as NONE: it has no effect but is still eaten, with its
    // sound.
    const BoosterType type = booster->Model() ? booster->Model()->Type : BoosterType::NONE;
    switch (type) {
    case BoosterType::FreezeTime:
        effects->DoFreezeBooster();
        break;
    case BoosterType::FireWrongLetter:
        effects->DoFireBooster(booster, dragedLetter);
        break;
    case BoosterType::LoseSegment:
        // Loses the segment at once through the host, unlike this class's own SegmentLose, which
        // waits for a frame without pause.
        g->SegmentLose();
        break;
    case BoosterType::MagnetLetter:
        effects->DoMagnetBooster(booster, dragedLetter);
        break;
    case BoosterType::SlowMovment:
        effects->SlowMovmentBooster(booster, dragedLetter);
        break;
    case BoosterType::ShowCallout:
        effects->ShowCalloutBooster(booster, dragedLetter);
        break;
    case BoosterType::BonusLetter:
        effects->DoBounsLetterBooster(booster);
        break;
    case BoosterType::Shield:
        effects->ShieldBooster(booster, dragedLetter);
        break;
    case BoosterType::NONE:
        break;
    }
    booster->Eaten();
    booster->PlaySound();
}

void MonsterCalloutController::EatBadBooster(BoosterController*) {
    SetMonsterState(MonsterState::EatBad);
    // The action may run some frames later, so it holds a Ref and tests it instead of capturing
    // this.
    platform::Ref<MonsterCalloutController> self = this;
    if (auto* common = Common::Instance.get())
        common->AddNonPauseAction([self] {
            if (auto* callout = self.get()) callout->BadBooster();
        });
}

void MonsterCalloutController::BadBooster() {
    // Returns play to the idle state before the booster host handles the penalty, so a state set
    // there would stand.
    if (auto* g = PlayHost::current()) g->SetState(GameState::SegmentIdle);
    if (auto* effects = BoosterHost::current()) effects->BadBooster();
}

void MonsterCalloutController::OnEatDone() {
    // Closes the mouth: Eat refuses stones until EatState is 1 again. monsterState is left as it
    // is.
    if (auto* anim = animController.get()) anim->SetInteger("EatState", 0);
}
