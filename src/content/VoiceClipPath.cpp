#include "content/VoiceClipPath.h"

#include "platform/Text.h"

std::string VoiceClipPath::clean(const std::string& text) {
    static const std::string kConnector = "\u0640";
    std::string out = text;
    for (size_t at = out.find(kConnector); at != std::string::npos; at = out.find(kConnector, at))
        out.erase(at, kConnector.size());
    return out;
}

std::string VoiceClipPath::forSegment(MonsterInputType kind, const Segment& segment) {
    if (segment.MonsterRequiredLetters.empty()) return {};
    const std::string& first = segment.MonsterRequiredLetters[0];
    switch (kind) {
    case MonsterInputType::Letter:
    case MonsterInputType::SoundLetter:
        return "Sounds/Voice/Letters/" + clean(platform::text::nfd(first));
    case MonsterInputType::LetterInWord:
        return "Sounds/Voice/Letters/" + platform::text::nfd(clean(first));
    case MonsterInputType::Word:
    case MonsterInputType::SoundWord: {
        std::string word;
        for (const auto& letter : segment.MonsterRequiredLetters)
            word += letter;
        return "Sounds/Voice/Words/" + clean(platform::text::nfd(word));
    }
    }
    return {};
}
