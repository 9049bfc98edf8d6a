/*
 * Checks that a segment's required letters become the path of a voice clip and that the path leads
 * to a shipped file. Joining strokes are dropped and positional forms go back to base letters,
 * which are then decomposed; the kind picks the Letters or the Words directory.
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
    // In the final alef case the stroke U+0640 is dropped, U+FE84 goes back to U+0623, and that
    // decomposes to U+0627 U+0654.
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
        // The path carries no extension, so either one will do; the empty path must find nothing.
        EXPECT_EQ(platform::Resources::locate(path, {".ogg", ".wav"}).has_value(), c.shipped) << c.what;
    }
}
