#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Offline check of the memory game's couples: the document reads, every letter the levels teach has a
// couple in the group that teaches it and no couple shows a letter before then, each couple's letter
// is exactly the first letter of its word (harakat only ever follow it), and its picture and voice
// are there. Each problem is one line that starts with the couples file.
class MemoryCheck {
public:
    static constexpr const char* kFile = "Gameplay/MemoryGame/couples.xml";

    explicit MemoryCheck(std::filesystem::path assets) : mAssets(std::move(assets)) {}

    // A letter a level of that group teaches; `where` names the level.
    void taught(const std::string& letter, int group, const std::string& where);
    std::vector<std::string> check();

    // The letter a card stands for: أ, إ and آ stand for the alef the child has met.
    static std::string baseLetter(const std::string& letter);

private:
    bool there(const std::string& path, const char* ext1, const char* ext2) const;
    void problem(std::string line) { mProblems.push_back(kFile + (": " + line)); }

    struct Teacher {
        int group;
        std::string where;
    };
    std::filesystem::path mAssets;
    std::map<std::string, Teacher> mTaught; // letter -> the first group that teaches it
    std::vector<std::string> mProblems;
};
