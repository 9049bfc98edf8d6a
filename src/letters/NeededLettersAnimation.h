#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MonsterCalloutController;
class Segment;
namespace platform {
class Label;
}

// Animates the request in the thought bubble: the asked letter pulses between its size and a quarter
// larger; in a word the highlight sweeps once through the letters.
class NeededLettersAnimation : public std::enable_shared_from_this<NeededLettersAnimation> {
public:
    NeededLettersAnimation(platform::Label* target, MonsterCalloutController* controller);
    // Its timer command goes with it.
    ~NeededLettersAnimation();
    NeededLettersAnimation(const NeededLettersAnimation&) = delete;
    NeededLettersAnimation& operator=(const NeededLettersAnimation&) = delete;

    void Show(float length);
    // The timer's tick.
    void Update();
    void SetSize(int sizeForNeededLetters);
    // After a good letter of a word: the letters fed go back to the plain colour.
    void UnMarkFirstLetter();

    static std::string StringWithSizeTags(const std::string& text, int size);
    static std::string StringWithColorTags(const std::string& text, platform::Color color);
    static std::string ColorToHexStr(platform::Color color);
    static std::string StringWithBoldTags(const std::string& text) { return text; }

    platform::Ref<platform::Label> mTarget;
    int mDefaultSize = 0;
    int mPopSize = 0;
    float mTimeStarted = 0;
    float mLength = 0;
    bool mRunning = false;
    int mLastIndex = 0;
    float mLastTimeSine = 0;
    platform::Ref<MonsterCalloutController> mController;
    int lastIndex = 0;

private:
    // The command of one Show is known by a token of its own, not by this object's address, which a
    // later animation may be given.
    void leaveTimer();
    void leaveTimerAfterThisTick();
    std::shared_ptr<char> mToken;

    struct Style {
        int size;
        platform::Color color;
        int rank; // how much the letter stands out
    };
    std::string piece(const std::string& letter, int size, platform::Color color) const;
    const std::vector<std::string>& shapedWord(const Segment& segment, bool letterInWord);
    static std::string joinedPieces(const std::vector<std::string>& word,
                                    const std::function<Style(int)>& styleOf);
    std::optional<std::vector<std::string>> mShapedWord; // shaped once per request
    // Which of the shaped pieces is the asked letter of a letter-in-word request: the tick that draws
    // them may come after play has moved on to another segment, so the pieces never look at the live one.
    std::vector<bool> mAskedPiece;
    const Segment* mShapedFrom = nullptr;
};
