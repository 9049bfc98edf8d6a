#pragma once
#include <string>
#include <vector>

// Every clip a family may say in its own voice: the rows of the pronunciation table, in its order, each
// with what the recordings page shows for it: a word by its picture (or its text when it has none), a
// letter by its glyph, a letter's sound by its vocalised syllable, a number by its digits, praise and
// prompts by their name under a speech bubble for the grown-up.
struct RecordableClip {
    enum class Kind { Letter, LetterSound, Word, Number, Phrase };
    std::string name; // the table's clip, without "Sounds/Voice/": "Words/بطة"
    std::string path; // the game's resource path: "Sounds/Voice/Words/بطة"
    Kind kind = Kind::Phrase;
    bool girl = false;   // the girl's form of a clip that speaks to the child
    std::string text;    // the vocalised text the clip says
    std::string glyph;   // drawn on the tile: the letter, the syllable, the digits, the word
    std::string picture; // a word's picture; empty for none
    std::string caption; // a phrase's name for the grown-up ("good job"); empty for the others
};

class RecordableClips {
public:
    static constexpr const char* kTable = "Sounds/Voice/pronunciation.tsv";
    static constexpr const char* kVoiceFolder = "Sounds/Voice/";

    // Read from the asset folder once for the run.
    static const std::vector<RecordableClip>& all();
    // Whether `name` ("Words/بطة") is one of them: only these names are ever stored.
    static bool known(const std::string& name);
    // Parses the table's text (and the memory game's couples for the words' pictures).
    static std::vector<RecordableClip> parse(const std::string& table, const std::string& couples);
};
