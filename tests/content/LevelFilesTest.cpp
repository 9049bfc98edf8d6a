#include "support/AssetLinks.h"
#include "support/ScratchDir.h"

#include "autoplay/AutoplayRunner.h"
#include "content/LevelFiles.h"
#include "platform/Resources.h"
#include "tools/ContentCheck.h"
#include "tools/CurriculumRules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = ALIFBA_ASSETS_DIR;

std::string shippedLevel(int index) {
    std::ifstream in(kAssets / LevelFiles::kFolder / LevelFiles::fileName(index), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped asset folder but for its level folder, which holds `names` only (a name ending in '/'
// is a folder), each document being `documents[name]` or else the shipped level 0. Everything else is
// linked to the shipped assets.
class ContentCopy {
public:
    explicit ContentCopy(const std::vector<std::string>& names,
                         const std::map<std::string, std::string>& documents = {}) {
        const fs::path root = dir.path();
        const fs::path levels = testing_support::linkAllButLevels(kAssets, root);
        for (const auto& name : names) {
            if (name.ends_with('/')) {
                fs::create_directory(levels / name);
                continue;
            }
            const auto given = documents.find(name);
            std::ofstream(levels / name, std::ios::binary)
                << (given != documents.end() ? given->second : shippedLevel(0));
        }
    }
    fs::path path() const { return dir.path(); }

private:
    ScratchDir dir;
};

std::vector<std::string> levelNames(std::initializer_list<int> indexes) {
    std::vector<std::string> names;
    for (int i : indexes)
        names.push_back(LevelFiles::fileName(i));
    return names;
}

} // namespace

TEST(LevelFiles, TheLevelsAreTheUnbrokenRunFromIndexZero) {
    const struct {
        std::vector<std::string> names;
        int count;
        std::vector<int> ignored;
        std::string problem; // empty: nothing wrong
    } cases[] = {
        {levelNames({2, 0, 1}), 3, {}, ""},
        {levelNames({0, 1, 3, 4, 9}),
         2,
         {3, 4, 9},
         "Gameplay/Levels/level2.xml: missing, so the game reads levels 0 to 1 only and not level3.xml to "
         "level4.xml, level9.xml"},
        {levelNames({1}),
         0,
         {1},
         "Gameplay/Levels/level0.xml: missing, so the game reads no level and not level1.xml"},
        {{}, 0, {}, "No level documents: Gameplay/Levels/level0.xml is missing"},
        // Only a file named level<N>.xml, N as the game writes it, is a level document.
        {{"level0.xml", "level01.xml", "level1", "level1.txt", "level1.xml.bak", "level+1.xml", "level-1.xml",
          "levels.xml", "Level1.xml", "level 1.xml", "level1.xml/", "level99999999999.xml"},
         1,
         {},
         ""},
    };
    for (const auto& c : cases) {
        ContentCopy content(c.names);
        const LevelFiles files = LevelFiles::find(content.path());
        const std::string what = ::testing::PrintToString(c.names);
        EXPECT_EQ(files.count, c.count) << what;
        EXPECT_EQ(files.ignored, c.ignored) << what;
        EXPECT_EQ(files.problem().value_or(""), c.problem) << what;
    }
    ScratchDir nothing;
    EXPECT_EQ(LevelFiles::find(nothing.path()).count, 0) << "no level folder at all";
}

// The shipped content, as every stored progress key and level id knows it.
TEST(LevelFiles, TheShippedContentHoldsSixtyLevels) {
    const LevelFiles files = LevelFiles::find(kAssets);
    EXPECT_EQ(files.count, 60);
    EXPECT_FALSE(files.problem()) << *files.problem();
    EXPECT_EQ(files.summary(), "Levels: 60 (Gameplay/Levels/level0.xml to level59.xml)");
}

// The game plays, the autoplay runs through and the content check reads the same levels: a document
// past a gap is read by none of them (a broken one there goes unreported, and unrefused), one inside
// the run is refused by the game and reported by the check alike, and the one line about the gap is
// the game's and the check's.
TEST(LevelFiles, TheGameTheAutoplayAndTheCheckCountTheSameLevels) {
    const std::string broken = "<XMLLevel monsterInputType='Letter'><Segments>";
    const struct {
        std::vector<std::string> names;
        std::map<std::string, std::string> documents;
        int count;
        std::vector<int> refused;
    } cases[] = {
        {levelNames({0, 1, 2}), {{"level1.xml", broken}}, 3, {1}},
        {levelNames({0, 1, 3, 4}), {{"level3.xml", broken}}, 2, {}},
        {{}, {}, 0, {}},
    };
    struct Restore {
        ~Restore() { platform::Resources::setRoot(kAssets); }
    } restore;
    for (const auto& c : cases) {
        const std::string what = ::testing::PrintToString(c.names);
        ContentCopy content(c.names, c.documents);
        const LevelFiles files = LevelFiles::find(content.path());
        ASSERT_EQ(files.count, c.count) << what;
        platform::Resources::setRoot(content.path());
        // The autoplay's engine, and the lines it keeps, end with the run: the sink sees them go by.
        std::vector<std::string> logged;
        platform::Log::setSink(
            [&logged](platform::Log::Level, std::string_view line) { logged.emplace_back(line); });
        AutoplayOptions options;
        options.levels = 10;
        options.mistakes = 0;
        options.seed = 3;
        std::ostringstream out;
        const int code = runAutoplay(options, out);
        platform::Log::setSink(nullptr);
        EXPECT_EQ(code, c.count == 0 ? 2 : 0) << what << out.str();
        // A line for each level, "skipped" for a refused one (its level id is the index + 1).
        size_t lines = 0;
        std::vector<int> skipped;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line); ++lines)
            if (line.starts_with("level=") && line.ends_with(" skipped"))
                skipped.push_back(std::stoi(line.substr(6)) - 1);
        EXPECT_EQ(lines, static_cast<size_t>(c.count)) << what << out.str();
        EXPECT_EQ(skipped, c.refused) << what << out.str();
        const std::string gap = files.problem().value_or("");
        EXPECT_EQ(std::count(logged.begin(), logged.end(), gap.empty() ? files.summary() : gap), 1) << what;

        const auto problems = ContentCheck(content.path()).check();
        if (!gap.empty()) {
            EXPECT_EQ(std::count(problems.begin(), problems.end(), gap), 1) << what;
        }
        std::vector<std::string> levelProblems;
        for (const auto& line : problems)
            // The teaching rules judge the levels together; this counts the files the check refuses.
            if ((line.starts_with(LevelFiles::kFolder) || line.starts_with("No level")) &&
                line.find(CurriculumRules::kRuleTag) == std::string::npos)
                levelProblems.push_back(line.substr(0, line.find(':')));
        std::vector<std::string> expected;
        if (!gap.empty()) expected.push_back(gap.substr(0, gap.find(':')));
        for (int i : c.refused)
            expected.push_back(std::string(LevelFiles::kFolder) + "/" + LevelFiles::fileName(i));
        EXPECT_EQ(levelProblems, expected) << what;
    }
}
