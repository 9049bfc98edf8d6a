#pragma once
#include "content/MonsterInputType.h"
#include "content/Segment.h"

#include <map>
#include <string>
#include <vector>

// The teaching rules the levels obey together, read as a teacher of small children reads a primer:
// words are made of letters taught before them, a letter is looked for at the start, in the middle and
// at the end of words, a letter is heard before it is asked by sound, every letter is asked often
// enough, each group ends in a review, and a difficulty step comes in gently. Each problem is one line
// that names the level (and segment) and the rule.
class CurriculumRules {
public:
    struct Level {
        std::string file;
        MonsterInputType kind = MonsterInputType::Letter;
        int group = 0;
        int hideCallout = 0;
        std::vector<Segment> segments;
    };

    // The words a level may ask: each word in base letters, with what it means (one picture each).
    using WordList = std::map<std::string, std::string>;

    static std::vector<std::string> check(const std::vector<Level>& levels, const WordList& words);

    // The word a segment shows, in base letters without harakat (empty for the letter kinds but
    // LetterInWord).
    static std::string wordOf(MonsterInputType kind, const Segment& segment);
    // What a word needs taught: its letters, and "لا" where lam and alef join.
    static std::vector<std::string> unitsOf(const std::string& word);
    // The text without harakat.
    static std::string withoutHarakat(const std::string& text);

    // Every line of these rules carries the rule's name after this tag.
    static constexpr const char* kRuleTag = ": teaching rule (";
    // The least share of LetterInWord segments each place in a word (start, middle, end) takes.
    static constexpr int kPlaceShareDivisor = 4;
    static constexpr int kLeastRequestsPerLetter = 6;
};
