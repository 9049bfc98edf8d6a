/*
 * Builds the clip path for a segment's request: the letter kinds use the first required letter,
 * the word kinds all of them joined in order. An empty request gives an empty path.
 */
#include "content/VoiceClipPath.h"

#include "content/ArabicBaseForm.h"
#include "content/RTL.h"
#include "platform/Text.h"

std::string VoiceClipPath::forSegment(MonsterInputType kind, const Segment& segment) {
    if (segment.MonsterRequiredLetters.empty()) return {};
    const std::string& first = segment.MonsterRequiredLetters[0];
    using platform::text::nfd;
    switch (kind) {
    case MonsterInputType::Letter:
    case MonsterInputType::SoundLetter:
        return "Sounds/Voice/Letters/" + RTL::Clean(nfd(first));
    case MonsterInputType::LetterInWord:
        // Unlike the plain letter kinds, this one is reduced to its base letter, and decomposition
        // comes last, after the extraction.
        return "Sounds/Voice/Letters/" + nfd(ArabicBaseForm::Extract(RTL::Clean(first)));
    case MonsterInputType::Word:
    case MonsterInputType::SoundWord: {
        std::string word;
        for (const auto& letter : segment.MonsterRequiredLetters)
            word += letter;
        return "Sounds/Voice/Words/" + ArabicBaseForm::Extract(RTL::Clean(nfd(word)));
    }
    }
    return {};
}
