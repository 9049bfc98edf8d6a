/*
 * Writes the bubble's request as rich text and redraws it on a timer until the given length has
 * passed. Show registers a timer command, whose tick runs Update; Update works out the pulse size
 * and passes it to SetSize, which picks a layout by the callout's request kind. Words go through
 * shapedWord, which caches the shaped pieces, and joinedPieces, which wraps them in size and
 * colour tags. UnMarkFirstLetter uses the same two steps outside the timer, with a counter of its
 * own.
 */
#include "letters/NeededLettersAnimation.h"

#include "content/Segment.h"
#include "content/TextShaper.h"
#include "letters/MonsterCalloutController.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"
#include "services/Timer.h"
#include "shared/PlayHost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using platform::Color;
using platform::Time;

NeededLettersAnimation::NeededLettersAnimation(platform::Label* target, MonsterCalloutController* controller)
    : mTarget(target), mController(controller) {
    mDefaultSize = target ? target->fontSize : 0;
    // The cast drops the fraction: a default size of 110 gives 137.
    mPopSize = static_cast<int>(mDefaultSize * 1.25f);
}

NeededLettersAnimation::~NeededLettersAnimation() {
    leaveTimer();
}

namespace {
// The token's address and the name identify the command, so a removal can pass no function.
TimerAction tickOf(const std::shared_ptr<char>& token, std::function<void()> fn = nullptr) {
    return {token.get(), "Update", std::move(fn)};
}

// The timer's own loop is running while a tick finishes the animation; the command goes a frame later.
platform::Routine removeNextFrame(std::shared_ptr<char> token) {
    co_await platform::NextFrame();
    if (auto* timer = Timer::Instance.get()) timer->Remove(tickOf(token));
}
} // namespace

void NeededLettersAnimation::leaveTimer() {
    if (!mToken) return;
    if (auto* timer = Timer::Instance.get()) timer->Remove(tickOf(mToken));
    mToken.reset();
}

void NeededLettersAnimation::leaveTimerAfterThisTick() {
    if (!mToken) return;
    // The coroutine needs an active callout to run on; without one the command is removed at once.
    // Moving the token into the coroutine keeps its address from being reused before the removal.
    if (auto* callout = mController.get(); callout && callout->isActiveAndEnabled())
        callout->StartCoroutine(removeNextFrame(std::move(mToken)));
    else
        leaveTimer();
    mToken.reset();
}

void NeededLettersAnimation::Show(float length) {
    mTimeStarted = mLastTimeSine = Time::time();
    mLength = length;
    // Drops the command of an earlier Show, so that two never tick the same animation.
    leaveTimer();
    if (auto* timer = Timer::Instance.get()) {
        // The timer holds only a weak pointer, so a pending command does not keep the animation
        // alive; the lock in the tick keeps it alive until Update returns.
        std::weak_ptr<NeededLettersAnimation> self = weak_from_this();
        mToken = std::make_shared<char>();
        timer->Create(Timer::TimerCommand(timer->now(), 0.01f, tickOf(mToken, [self] {
                                              if (auto alive = self.lock()) alive->Update();
                                          })));
    }
    mLastIndex = 0;
    mRunning = true;
}

void NeededLettersAnimation::Update() {
    if (!mRunning) return;
    const float now = Time::time();
    // The absolute sine swings between 0 and 1 and peaks about every 1.05 seconds. With sizes 120
    // and 150, a value of 0.5 gives 135.
    const float a = std::fabs(std::sin(3 * (now - mLastTimeSine)));
    SetSize(static_cast<int>((1 - a) * mDefaultSize + a * mPopSize));
    if (now >= mTimeStarted + mLength) {
        // Redraws at the resting size, since the last tick may have stopped in the middle of a
        // pulse.
        SetSize(mDefaultSize);
        mRunning = false;
        leaveTimerAfterThisTick();
    }
}

// The letters of the word shaped together, so that each keeps the form it has inside the word, with the
// harakat the level writes for them. In a letter-in-word request "X" stands for the asked letter (the
// harakat after it are the asked letter's); a word's vocalised letters, one a required letter, are
// what a word request shows.
const std::vector<std::string>& NeededLettersAnimation::shapedWord(const Segment& segment,
                                                                   bool letterInWord) {
    // The cache is keyed by the segment's address alone, so one segment must be asked for with the
    // same letterInWord each time. The returned reference holds until the next reshaping.
    if (!mShapedWord || mShapedFrom != &segment) {
        std::vector<std::string> letters = segment.MonsterRequiredLetters;
        mAskedPiece.clear();
        if (letterInWord) {
            const std::string asked = letters.empty() ? std::string() : letters[0];
            letters = segment.MonsterAllLetters;
            for (std::string& letter : letters) {
                const bool isAsked = letter.starts_with("X");
                mAskedPiece.push_back(isAsked);
                // Swaps only the leading X and keeps what follows it: with "b" asked, the letters
                // a, X, c become a, b, c and the flags false, true, false.
                if (isAsked) letter = asked + letter.substr(1);
            }
        } else if (segment.MonsterAllLetters.size() == letters.size()) {
            // Taken only when the counts match, so that piece i still stands for required letter
            // i; otherwise the plain required letters are shown.
            letters = segment.MonsterAllLetters;
        }
        mShapedWord = TextShaper::FixPieces(letters);
        mShapedFrom = &segment;
    }
    return *mShapedWord;
}

// One piece per shaped letter. A piece that shows several letters (a lam-alef ligature takes in the
// alef, whose own piece is left empty) is drawn in the style of the one that stands out most.
std::string NeededLettersAnimation::joinedPieces(const std::vector<std::string>& word,
                                                 const std::function<Style(int)>& styleOf) {
    std::string out;
    for (size_t i = 0; i < word.size();) {
        Style style = styleOf(static_cast<int>(i));
        size_t next = i + 1;
        // Empty pieces belong to the piece before them. For pieces "la", "", "m" the first pass
        // covers indexes 0 and 1 and the next starts at 2. On equal rank the earlier letter's
        // style stays.
        for (; next < word.size() && word[next].empty(); ++next)
            if (Style other = styleOf(static_cast<int>(next)); other.rank > style.rank) style = other;
        if (!word[i].empty())
            out += StringWithColorTags(StringWithSizeTags(word[i], style.size), style.color);
        i = next;
    }
    return out;
}

std::string NeededLettersAnimation::piece(const std::string& letter, int size, Color color) const {
    return StringWithColorTags(StringWithSizeTags(letter, size), color);
}

void NeededLettersAnimation::SetSize(int size) {
    auto* label = mTarget.get();
    auto* callout = mController.get();
    auto* game = PlayHost::current();
    Segment* segment = game ? game->CurrentSegment() : nullptr;
    // Leaves the label as it is when something is gone, which can happen on a tick that comes
    // after play has moved on.
    if (!label || !callout || !segment) return;
    std::string out;
    switch (callout->mMonsterInputType) {
    case MonsterInputType::Letter:
        out = piece(segment->GetFixRequiredLetters(0), size, callout->FontColorLetter);
        break;
    case MonsterInputType::Word: {
        const std::vector<std::string>& word = shapedWord(*segment, false);
        const int n = static_cast<int>(word.size());
        // Share of the time elapsed, scaled to the letters: with 4 letters over 2 seconds, 1.2
        // seconds gives 2. At the full length it equals n, so no letter pulses and the passed ones
        // keep the highlight colour.
        const int k = static_cast<int>((Time::time() - mTimeStarted) / mLength * n);
        if (mLastIndex < k) mLastTimeSine = Time::time(); // the pulse starts again on the next letter
        // mLastIndex still holds the previous tick's letter here, which is why it is updated only
        // after the text is built.
        out = joinedPieces(word, [&](int i) {
            if (i == k) return Style{size, callout->FontColorWordBold, 2};
            if (mLastIndex < i) return Style{mDefaultSize, callout->FontColorWordDefault, 0};
            return Style{mDefaultSize, callout->FontColorWordBold, 1};
        });
        mLastIndex = k;
        break;
    }
    case MonsterInputType::LetterInWord: {
        const std::vector<std::string>& word = shapedWord(*segment, true);
        out = joinedPieces(word, [&](int i) {
            if (static_cast<size_t>(i) < mAskedPiece.size() && mAskedPiece[static_cast<size_t>(i)])
                return Style{size, callout->FontColorWordBold, 1};
            return Style{mDefaultSize, callout->FontColorWordDefault, 0};
        });
        break;
    }
    case MonsterInputType::SoundWord:
    case MonsterInputType::SoundLetter:
        break;
    }
    label->text = out;
}

// Each call moves the plain colour one letter further: after the first, letter 0 is plain and the
// rest highlighted; after the second, letters 0 and 1 are plain. The count is separate from the
// sweep's mLastIndex, and Show does not reset it.
void NeededLettersAnimation::UnMarkFirstLetter() {
    auto* label = mTarget.get();
    auto* callout = mController.get();
    auto* game = PlayHost::current();
    Segment* segment = game ? game->CurrentSegment() : nullptr;
    if (!label || !callout || !segment || callout->mMonsterInputType != MonsterInputType::Word) return;
    label->text = joinedPieces(shapedWord(*segment, false), [&](int i) {
        if (lastIndex < i) return Style{mDefaultSize, callout->FontColorWordBold, 1};
        return Style{mDefaultSize, callout->FontColorWordDefault, 0};
    });
    lastIndex += 1;
}

std::string NeededLettersAnimation::StringWithSizeTags(const std::string& text, int size) {
    return "<size=" + std::to_string(size) + ">" + text + "</size>";
}

std::string NeededLettersAnimation::StringWithColorTags(const std::string& text, Color color) {
    return "<color=" + ColorToHexStr(color) + ">" + text + "</color>";
}

std::string NeededLettersAnimation::ColorToHexStr(Color color) {
    // The clamp keeps each channel to two hex digits, and the cast drops the fraction: 0.5 becomes
    // 127, written 7F.
    auto byte = [](float c) { return static_cast<unsigned>(std::clamp(c * 255, 0.0f, 255.0f)); };
    // Exactly fits the hash sign, six digits and the terminating zero.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return buf;
}
