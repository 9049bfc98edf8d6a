// alifba-content: checks the shipped content and its voices, prints level maximum scores, shapes text.
#include "content/LevelBounds.h"
#include "content/XMLLevel.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tools/ContentCheck.h"
#include "tools/ShapeCommand.h"
#include "tools/VoiceTableCheck.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

int usage() {
    std::cerr << "usage: alifba-content check [ASSETS_DIR]\n"
                 "       alifba-content maxscore FILE...\n"
                 "       alifba-content voices [ASSETS_DIR]\n"
                 "       alifba-content shape ...\n";
    return 2;
}

fs::path assetsArg(int argc, char** argv) {
    return argc > 2 ? fs::path(argv[2]) : platform::Resources::root();
}

int runCheck(const fs::path& assets) {
    ContentCheck check(assets);
    const auto problems = check.check();
    for (const auto& line : problems)
        std::cout << line << "\n";
    if (problems.empty()) std::cout << "content is sound: " << assets.string() << "\n";
    return problems.empty() ? 0 : 1;
}

// Every clip the game can play is in the pronunciation table and on disk, and espeak-ng still says what
// the table says for each text. Prints nothing when all is well.
int runVoices(const fs::path& assets) {
    ContentCheck levels(assets);
    VoiceTableCheck voices(assets);
    for (const auto& path : levels.levelVoices())
        voices.wanted(path, "the levels");
    voices.wantFixedClips();
    for (const auto& [path, text] : levels.shownWords())
        voices.shown(path, text, "the levels");
    const auto problems = voices.check();
    for (const auto& line : problems)
        std::cout << line << "\n";
    return problems.empty() ? 0 : 1;
}

// "level7.xml" is the level of index 7, so its levelId is 8. A number too large for a level (the score
// multiplies the id) gives none.
std::optional<int> levelIdOf(const fs::path& file) {
    std::string name = file.stem().string();
    size_t digits = name.find_last_not_of("0123456789") + 1;
    int index = 0;
    const auto [end, ec] = std::from_chars(name.data() + digits, name.data() + name.size(), index);
    if (ec == std::errc::result_out_of_range || index >= LevelBounds::kMaxLevelId) return std::nullopt;
    return index + 1;
}

int runMaxScore(int argc, char** argv) {
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string file = argv[i];
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cout << file << ": cannot be read\n";
            status = 1;
            continue;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::optional<int> levelId = levelIdOf(file);
        if (!levelId) {
            std::cout << file << ": the number in the file name is past the last level there can be ("
                      << LevelBounds::kMaxLevelId - 1 << ")\n";
            status = 1;
            continue;
        }
        Level level;
        XMLLevel reader;
        XMLLevel::LevelMaxScore.clear();
        if (!reader.SerializeLevelFromXML(*levelId, file, bytes.str(), level, nullptr)) {
            std::cout << reader.error() << "\n";
            status = 1;
            continue;
        }
        std::cout << XMLLevel::LevelMaxScore;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // Problems are printed as the tool's own lines; the game's log stays quiet here.
    platform::Log::setEcho(false);
    if (argc < 2) return usage();
    const std::string command = argv[1];
    if (command == "check") return runCheck(assetsArg(argc, argv));
    if (command == "voices") return runVoices(assetsArg(argc, argv));
    if (command == "maxscore") return argc > 2 ? runMaxScore(argc, argv) : usage();
    if (command == "shape") return runShapeCommand(argc - 1, argv + 1);
    return usage();
}
