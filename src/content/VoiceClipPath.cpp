/*
 * Turns a segment's request into resource paths without an extension. forSegment builds the one
 * path of the name or word; spokenForSegment starts from it and, for a sound letter, cuts the
 * letter back out of that path to add its sounds. A request without letters gives an empty path
 * and an empty list, so callers can loop over the list without a check.
 */
#include "content/VoiceClipPath.h"

#include "content/ArabicBaseForm.h"
#include "content/RTL.h"
#include "platform/Text.h"

#include <algorithm>
#include <string_view>

const std::array<const char*, 28>& VoiceClipPath::soundedLetters() {
    static const std::array<const char*, 28> letters = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر",
                                                        "ز", "س", "ش", "ص", "ض", "ط", "ظ", "ع", "غ", "ف",
                                                        "ق", "ك", "ل", "م", "ن", "ه", "و", "ي"};
    return letters;
}

std::string VoiceClipPath::forSegment(MonsterInputType kind, const Segment& segment) {
    if (segment.MonsterRequiredLetters.empty()) return {};
    const std::string& first = segment.MonsterRequiredLetters[0];
    using platform::text::nfd;
    switch (kind) {
    // A letter heard and a letter shown share one name clip. The base-form step of the cases below
    // is not applied here.
    case MonsterInputType::Letter:
    case MonsterInputType::SoundLetter:
        return kLetters + RTL::Clean(nfd(first));
    case MonsterInputType::LetterInWord:
        return kLetters + nfd(ArabicBaseForm::Extract(RTL::Clean(first)));
    case MonsterInputType::Word:
    case MonsterInputType::SoundWord: {
        std::string word;
        // The pieces are joined before they are cleaned and taken to base letters, so ب, ط, ة ask
        // for the single clip "Sounds/Voice/Words/بطة".
        for (const auto& letter : segment.MonsterRequiredLetters)
            word += letter;
        return "Sounds/Voice/Words/" + ArabicBaseForm::Extract(RTL::Clean(nfd(word)));
    }
    }
    return {};
}

std::vector<std::string> VoiceClipPath::spokenForSegment(MonsterInputType kind, const Segment& segment) {
    std::string name = forSegment(kind, segment);
    if (name.empty()) return {};
    std::vector<std::string> clips =
        kind == MonsterInputType::SoundLetter ? letterSoundsOfName(name) : std::vector<std::string>{};
    // The sounds were derived from the name above, so it can be moved now; it goes in front
    // because the list is in speaking order.
    clips.insert(clips.begin(), std::move(name));
    return clips;
}

std::vector<std::string> VoiceClipPath::letterSounds(const std::string& letter) {
    const auto& letters = soundedLetters();
    if (std::find_if(letters.begin(), letters.end(), [&](const char* l) { return letter == l; }) ==
        letters.end())
        return {};
    std::vector<std::string> clips;
    for (const char* sound : kSoundNames) {
        // Alef takes no sukun: after a fatha it is the long vowel, not a consonant.
        if (letter == "ا" && std::string_view(sound) == "sukun") continue;
        clips.push_back(std::string(kLetterSounds) + letter + "_" + sound);
    }
    return clips;
}

std::vector<std::string> VoiceClipPath::letterSoundsOfName(const std::string& namePath) {
    const std::string_view folder = kLetters;
    if (!namePath.starts_with(folder)) return {};
    return letterSounds(namePath.substr(folder.size()));
}
