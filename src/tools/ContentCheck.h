#pragma once
#include "content/MonsterInputType.h"
#include "platform/Log.h"
#include "tools/CurriculumRules.h"
#include "tools/MemoryCheck.h"
#include "tools/TracingCheck.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

class Segment;
class XMLLevel;

// Offline validation of the shipped content: every level document, the teaching rules the levels obey
// together, the letter table, the tracing shapes and the memory couples. Each problem is one line that
// starts with the file it is in.
class ContentCheck {
public:
    explicit ContentCheck(std::filesystem::path assets);

    // All problems found; empty when the content is sound.
    std::vector<std::string> check();
    // Voice clips the levels ask for, each once, in level order.
    std::vector<std::string> levelVoices();
    // The words the levels show with their harakat, with the clip each one plays.
    std::vector<std::pair<std::string, std::string>> shownWords();

private:
    using LevelVisitor = std::function<void(const std::string& file, const XMLLevel& doc)>;
    void forEachLevel(const LevelVisitor& visit);
    void checkLetterTable();
    void checkCurriculum();
    void checkLevel(const std::string& file, const XMLLevel& doc);
    void checkSegment(const std::string& where, MonsterInputType kind, const Segment& segment,
                      float levelTime);
    void checkPlayable(const std::string& where, const char* name, double value);
    void checkSpawnOverlaps(const std::string& where, const Segment& segment);
    void checkVocalised(const std::string& where, MonsterInputType kind, const Segment& segment);
    void checkText(const std::string& where, const std::string& text);
    // A line that quotes content (a stone of ten megabytes) is cut to a readable length.
    void problem(const std::string& line) { mProblems.push_back(platform::Log::shorten(line, 400)); }

    std::filesystem::path mAssets;
    std::vector<std::string> mProblems;
    std::set<std::u32string> mTableLetters;
    std::vector<std::string> mMissingVoices;
    TracingCheck mTracing{mAssets};
    MemoryCheck mMemory{mAssets};
    std::vector<CurriculumRules::Level> mCurriculum;
};
