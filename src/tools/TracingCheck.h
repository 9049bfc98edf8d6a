#pragma once
#include "scene/StoneTemplates.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// Offline check of the tracing shapes: the index and every shape file read, every stroke can be started,
// filled and followed, no stroke is too short for a finger, and every letter the levels of letter groups
// 1 to 5 teach has a shape. Each problem is one line that starts with the file it is in.
class TracingCheck {
public:
    explicit TracingCheck(std::filesystem::path assets) : mAssets(std::move(assets)) {}

    // A letter a level of that group teaches; `where` names the level.
    void taught(const std::string& letter, int group, const std::string& where);
    std::vector<std::string> check();

    // A stroke shorter than a letter stone is wide is too short to follow with a finger; dots and marks
    // are touched, not followed.
    static constexpr float kLetterStoneWidth = StoneTemplates::kStoneSize;
    static constexpr int kTracedGroups = 5;

private:
    void checkShape(const std::string& letter, const std::string& file);
    bool picture(const std::string& path) const;
    void problem(std::string line) { mProblems.push_back(std::move(line)); }

    std::filesystem::path mAssets;
    std::map<std::string, std::string> mTaught; // letter -> the first level that teaches it
    std::vector<std::string> mProblems;
};
