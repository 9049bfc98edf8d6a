#pragma once
#include "content/MonsterInputType.h"
#include "content/Segment.h"

#include <array>
#include <string>
#include <vector>

// The voice clip that speaks a segment's request: letters under "Sounds/Voice/Letters/", words under
// "Sounds/Voice/Words/", named by the decomposed letters without the joining stroke. A letter inside a
// word and a word are also taken back to their base letters, so content written in presentation
// forms finds the same clips as content written in base letters.
//
// The 28 letters have their sounds beside their names: the letter with fatha, damma and kasra, and
// with sukun after a hamza with fatha ("Sounds/Voice/LetterSounds/ب_fatha" ... "ب_sukun"; alef, which
// carries the hamza for its vowels and takes no sukun, has the first three). The hamza and its seats,
// taa marbuta, alef maqsura and the lam-alef ligatures have a name and no sounds: none of them is
// drilled with the three vowels.
class VoiceClipPath {
public:
    static constexpr const char* kLetters = "Sounds/Voice/Letters/";
    static constexpr const char* kLetterSounds = "Sounds/Voice/LetterSounds/";
    // The order the sounds are said in, as a teacher drills them: بَ بُ بِ أَبْ.
    static constexpr std::array<const char*, 4> kSoundNames = {"fatha", "damma", "kasra", "sukun"};

    static std::string forSegment(MonsterInputType kind, const Segment& segment);
    // Every clip the request is spoken with, in order: the name or word, then for a sound-letter
    // request the letter's sounds.
    static std::vector<std::string> spokenForSegment(MonsterInputType kind, const Segment& segment);
    // The sound clips of a letter (decomposed, without the joining stroke); none for a letter that
    // has no sounds.
    static std::vector<std::string> letterSounds(const std::string& letter);
    // The sound clips of the letter a name clip ("Sounds/Voice/Letters/ب") names.
    static std::vector<std::string> letterSoundsOfName(const std::string& namePath);
    // The 28 letters that have sounds, in the alphabet's order.
    static const std::array<const char*, 28>& soundedLetters();
};
