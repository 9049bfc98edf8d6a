#include "letters/NeededLettersAnimation.h"

#include "content/Segment.h"
#include "content/TextShaper.h"
#include "letters/MonsterCalloutController.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"
#include "shell/PlayHost.h"
#include "shell/Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using platform::Color;
using platform::Time;

NeededLettersAnimation::NeededLettersAnimation(platform::Label* target, MonsterCalloutController* controller)
    : mTarget(target), mController(controller) {
    mDefaultSize = target ? target->fontSize : 0;
    mPopSize = static_cast<int>(mDefaultSize * 1.25f);
}

void NeededLettersAnimation::Show(float length) {
    mTimeStarted = mLastTimeSine = Time::time();
    mLength = length;
    if (auto* timer = Timer::Instance.get()) {
        // The command stays registered; once this animation is finished or gone its tick does nothing.
        std::weak_ptr<NeededLettersAnimation> self = weak_from_this();
        timer->Create(Timer::TimerCommand(timer->now(), 0.01f, {this, "Update", [self] {
                                                                    if (auto alive = self.lock())
                                                                        alive->Update();
                                                                }}));
    }
    mLastIndex = 0;
    mRunning = true;
}

void NeededLettersAnimation::Update() {
    if (!mRunning) return;
    const float now = Time::time();
    const float a = std::fabs(std::sin(3 * (now - mLastTimeSine)));
    SetSize(static_cast<int>((1 - a) * mDefaultSize + a * mPopSize));
    if (now >= mTimeStarted + mLength) {
        SetSize(mDefaultSize);
        mRunning = false;
    }
}

std::string NeededLettersAnimation::piece(const std::string& letter, int size, Color color) const {
    return StringWithColorTags(StringWithSizeTags(letter, size), color);
}

void NeededLettersAnimation::SetSize(int size) {
    auto* label = mTarget.get();
    auto* callout = mController.get();
    auto* game = PlayHost::current();
    Segment* segment = game ? game->CurrentSegment() : nullptr;
    if (!label || !callout || !segment) return;
    std::string out;
    switch (callout->mMonsterInputType) {
    case MonsterInputType::Letter:
        out = piece(segment->GetFixRequiredLetters(0), size, callout->FontColorLetter);
        break;
    case MonsterInputType::Word: {
        const int n = static_cast<int>(segment->MonsterRequiredLetters.size());
        const int k = static_cast<int>((Time::time() - mTimeStarted) / mLength * n);
        if (mLastIndex < k) mLastTimeSine = Time::time(); // the pulse starts again on the next letter
        for (int i = 0; i < n; ++i) {
            const std::string letter = segment->GetFixRequiredLetters(i);
            if (i == k)
                out += piece(letter, size, callout->FontColorWordBold);
            else
                out += piece(letter, mDefaultSize,
                             mLastIndex < i ? callout->FontColorWordDefault : callout->FontColorWordBold);
        }
        mLastIndex = k;
        break;
    }
    case MonsterInputType::LetterInWord:
        for (int i = 0; i < static_cast<int>(segment->MonsterAllLetters.size()); ++i) {
            std::string letter = segment->GetFixAllLetters(i);
            if (letter == "X") letter = segment->GetFixRequiredLetters(0);
            if (segment->MonsterAllLetters[static_cast<size_t>(i)] == "X")
                out += piece(letter, size, callout->FontColorWordBold);
            else
                out += piece(letter, mDefaultSize, callout->FontColorWordDefault);
        }
        break;
    case MonsterInputType::SoundWord:
    case MonsterInputType::SoundLetter:
        break;
    }
    label->text = out;
}

void NeededLettersAnimation::UnMarkFirstLetter() {
    auto* label = mTarget.get();
    auto* callout = mController.get();
    auto* game = PlayHost::current();
    Segment* segment = game ? game->CurrentSegment() : nullptr;
    if (!label || !callout || !segment || callout->mMonsterInputType != MonsterInputType::Word) return;
    std::string out;
    for (int i = 0; i < static_cast<int>(segment->MonsterRequiredLetters.size()); ++i)
        out += piece(TextShaper::Fix(segment->MonsterRequiredLetters[static_cast<size_t>(i)]), mDefaultSize,
                     lastIndex < i ? callout->FontColorWordBold : callout->FontColorWordDefault);
    label->text = out;
    lastIndex += 1;
}

std::string NeededLettersAnimation::StringWithSizeTags(const std::string& text, int size) {
    return "<size=" + std::to_string(size) + ">" + text + "</size>";
}

std::string NeededLettersAnimation::StringWithColorTags(const std::string& text, Color color) {
    return "<color=" + ColorToHexStr(color) + ">" + text + "</color>";
}

std::string NeededLettersAnimation::ColorToHexStr(Color color) {
    auto byte = [](float c) { return static_cast<unsigned>(std::clamp(c * 255, 0.0f, 255.0f)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return buf;
}
