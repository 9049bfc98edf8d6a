#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The table of everything the game says: one row a clip, its fully vocalised text and the phonemes the
// synthesiser must say for it (tools/voice_table.py describes the columns; tools/make_voices.py renders
// every clip from it).
struct PronunciationRow {
    std::string clip;   // under "Sounds/Voice/", without extension: "Words/بطة"
    std::string to;     // who it speaks to: "-" anyone, "boy", "girl" (under "Girl/")
    std::string text;   // fully vocalised
    std::string sounds; // espeak-ng's phonemes for the text
    int line = 0;
};

struct PronunciationTable {
    static constexpr const char* kFile = "Sounds/Voice/pronunciation.tsv";
    static constexpr const char* kVoiceFolder = "Sounds/Voice/";

    std::vector<PronunciationRow> rows;
    std::vector<std::string> problems; // lines that could not be read, each naming its line

    static PronunciationTable read(const std::filesystem::path& assets);
    // The text as the synthesiser is given it: a taa marbuta with sukun, where the speaker stops, is
    // said as the haa it sounds like.
    static std::string engineText(const std::string& text);
};
