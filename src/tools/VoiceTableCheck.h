#pragma once
#include "tools/PronunciationTable.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Checks the pronunciation table against the game and the synthesiser: every clip the game can play
// is a row of the table and a file on disk, every clip on disk is a row, the texts keep the table's
// spelling rules, and espeak-ng still says for each text the phonemes written beside it. Each problem
// is one line.
class VoiceTableCheck {
public:
    explicit VoiceTableCheck(std::filesystem::path assets) : mAssets(std::move(assets)) {}

    // A clip the game plays ("Sounds/Voice/Words/بطة"), and what plays it.
    void wanted(const std::string& path, const std::string& by);
    // The clips every game plays whatever its levels: numbers, praise, prompts, titles, the memory
    // game's words, the tracing game's letter names and sounds, and the girl's form of every clip
    // that speaks to the child.
    void wantFixedClips();
    // A word a level shows with its harakat and plays as `path`: the clip must say what is shown.
    void shown(const std::string& path, const std::string& text, const std::string& by);
    std::vector<std::string> check();

    // What espeak-ng's Arabic voice says for a text ("espeak-ng -v ar -q -x"), clauses joined by a space;
    // empty when it cannot be run.
    static std::string espeakSounds(const std::string& text);

private:
    void checkRow(const PronunciationRow& row);
    void checkDisk(const std::map<std::string, const PronunciationRow*>& rows);
    // The boy's and the girl's rows go in pairs, and the game's list of clips that speak to the child
    // (VoiceForms) is the table's.
    void checkForms(const std::map<std::string, const PronunciationRow*>& rows);
    void problem(std::string line) { mProblems.push_back(std::move(line)); }

    std::filesystem::path mAssets;
    std::map<std::string, std::string> mWanted; // path -> what plays it
    struct Shown {
        std::string path, text, by;
    };
    std::vector<Shown> mShown;
    std::vector<std::string> mProblems;
    bool mEngineMissing = false;
};
