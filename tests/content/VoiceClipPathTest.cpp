/*
 * Checks how the letters a segment asks for become the names of voice clips. The first test sends
 * a table of requests through forSegment, compares the path and then looks for a sound file there.
 * The second covers the vowel sounds of single letters and how spokenForSegment puts the clip of a
 * letter's name ahead of them. Paths are compared byte for byte, so the expected ones are spelled
 * with base letters in decomposed form.
 */
#include "content/VoiceClipPath.h"

#include "platform/Resources.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using K = MonsterInputType;

TEST(VoiceClipPath, NamesTheClipByTheDecomposedBaseLetters) {
    struct Case {
        const char* what;
        K kind;
        std::vector<std::string> required;
        std::string path;
        bool shipped; // the shipped voices hold that clip
    };
    // A composed alef with hamza is one code point and its decomposed form two, so the same letter
    // left composed would give another path. The last row asks for nothing: it must give an empty
    // path, and no file may be found for that.
    const Case cases[] = {
        {"letter", K::Letter, {"ب"}, "Sounds/Voice/Letters/ب", true},
        {"letter with a joining stroke, decomposed",
         K::SoundLetter,
         {"ـأ"},
         "Sounds/Voice/Letters/\u0627\u0654",
         true},
        {"letter inside a word in its medial form",
         K::LetterInWord,
         {"\uFE92"},
         "Sounds/Voice/Letters/ب",
         true},
        {"letter inside a word: final alef with hamza, back to its base and decomposed",
         K::LetterInWord,
         {"\u0640\uFE84"},
         "Sounds/Voice/Letters/\u0627\u0654",
         true},
        {"word in presentation forms",
         K::Word,
         {"\uFE91", "\uFE8E", "\uFE8F"},
         "Sounds/Voice/Words/باب",
         true},
        {"word with a joining stroke", K::SoundWord, {"ب", "ـا", "\uFE8F"}, "Sounds/Voice/Words/باب", true},
        {"nothing asked", K::Word, {}, "", false},
    };
    for (const Case& c : cases) {
        Segment segment;
        segment.MonsterRequiredLetters = c.required;
        const std::string path = VoiceClipPath::forSegment(c.kind, segment);
        EXPECT_EQ(path, c.path) << c.what;
        // Either extension will do, as the path itself carries none.
        EXPECT_EQ(platform::Resources::locate(path, {".ogg", ".wav"}).has_value(), c.shipped) << c.what;
    }
}

TEST(VoiceClipPath, TheTwentyEightLettersHaveTheirSoundsBesideTheirNames) {
    using Paths = std::vector<std::string>;
    const std::string sounds = "Sounds/Voice/LetterSounds/";
    EXPECT_EQ(VoiceClipPath::letterSounds("ب"),
              (Paths{sounds + "ب_fatha", sounds + "ب_damma", sounds + "ب_kasra", sounds + "ب_sukun"}))
        << "بَ بُ بِ أَبْ, in the order a teacher drills them";
    EXPECT_EQ(VoiceClipPath::letterSounds("ا"),
              (Paths{sounds + "ا_fatha", sounds + "ا_damma", sounds + "ا_kasra"}))
        << "alef carries the hamza for its vowels and takes no sukun";
    // Signs outside the table, a ligature, a Latin letter and the empty string give an empty list,
    // so a caller needs no check of its own.
    for (const char* none : {"ء", "\u0627\u0654", "ة", "ى", "لا", "q", ""})
        EXPECT_TRUE(VoiceClipPath::letterSounds(none).empty()) << none;
    // The folder decides here: the same letter under Words is a word's clip and has no sounds.
    EXPECT_EQ(VoiceClipPath::letterSoundsOfName("Sounds/Voice/Letters/ب"), VoiceClipPath::letterSounds("ب"));
    EXPECT_TRUE(VoiceClipPath::letterSoundsOfName("Sounds/Voice/Words/ب").empty());
    // Every sound of every letter is shipped.
    for (const char* letter : VoiceClipPath::soundedLetters())
        for (const auto& path : VoiceClipPath::letterSounds(letter))
            EXPECT_TRUE(platform::Resources::locate(path, {".ogg"}).has_value()) << path;

    // A request heard by its sound is said with the letter's name first; the other kinds by one clip.
    Segment segment;
    // The joining stroke must be gone from all five paths expected below.
    segment.MonsterRequiredLetters = {"ـب"};
    EXPECT_EQ(VoiceClipPath::spokenForSegment(K::SoundLetter, segment),
              (Paths{"Sounds/Voice/Letters/ب", sounds + "ب_fatha", sounds + "ب_damma", sounds + "ب_kasra",
                     sounds + "ب_sukun"}));
    EXPECT_EQ(VoiceClipPath::spokenForSegment(K::Letter, segment), (Paths{"Sounds/Voice/Letters/ب"}));
    // Hamza has a name clip but no sounds, so the list shrinks to the name alone.
    segment.MonsterRequiredLetters = {"ء"};
    EXPECT_EQ(VoiceClipPath::spokenForSegment(K::SoundLetter, segment), (Paths{"Sounds/Voice/Letters/ء"}));
    segment.MonsterRequiredLetters = {};
    EXPECT_TRUE(VoiceClipPath::spokenForSegment(K::SoundLetter, segment).empty());
}
