// alifba-content: checks the shipped content and its voices, prints level maximum scores, shapes text.
#include "content/LevelBounds.h"
#include "content/XMLLevel.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tools/ContentCheck.h"
#include "tools/ShapeCommand.h"
#include "tools/VoiceTableCheck.h"

#include <CLI/CLI.hpp>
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

const char* kUsage = "usage: alifba-content check [ASSETS_DIR]     the content against the teaching rules\n"
                     "       alifba-content voices [ASSETS_DIR]    every clip in the pronunciation table\n"
                     "       alifba-content maxscore FILE...       the highest score of each level\n"
                     "       alifba-content shape [--letters FILE] TEXT...   the text as the game joins it\n"
                     "       alifba-content --version\n"
                     "ASSETS_DIR: the game's own assets when left out.\n";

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
    // Everything has to be handed over before voices.check(), which goes through the collected
    // lists once. The levels come first, so a clip that is also a fixed one is reported as theirs.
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
    // For "level7" the last character that is no digit is at 4, so the digits start at 5. In a
    // name of digits only the search gives npos, and adding 1 wraps round to 0, the start of the
    // name.
    size_t digits = name.find_last_not_of("0123456789") + 1;
    int index = 0;
    const auto [end, ec] = std::from_chars(name.data() + digits, name.data() + name.size(), index);
    // An overflowing number leaves index at 0, so it has to be caught by its error code. A name
    // without digits is a different error and passes: its index stays 0 and its levelId is 1.
    if (ec == std::errc::result_out_of_range || index >= LevelBounds::kMaxLevelId) return std::nullopt;
    return index + 1;
}

// A file that fails sets the status to 1 and the loop goes on, so the scores of the other files
// are still printed.
int runMaxScore(const std::vector<std::string>& files) {
    int status = 0;
    for (const std::string& file : files) {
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
        // This text belongs to the class and not to the reader, so it is emptied before each file;
        // otherwise an earlier file's scores could be printed again.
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

// Wrong arguments return 2, while problems found by check, voices or maxscore return 1, so a
// calling script can tell them apart.
int main(int argc, char** argv) {
    // Problems are printed as the tool's own lines; the game's log stays quiet here.
    platform::Log::setEcho(false);
    CLI::App cli{"", "alifba-content"};
    // CLI11's built-in help flag reports itself by throwing a ParseError, which the catch below
    // would print as a mistake. It is removed here and on each subcommand, and a plain flag takes
    // its place.
    cli.set_help_flag();
    // No subcommand is allowed too, so that --help and --version work alone and a bare call
    // reaches the refusal at the end.
    cli.require_subcommand(0, 1);
    bool help = false, version = false;
    cli.add_flag("--help,-h", help);
    cli.add_flag("--version", version);
    std::string assets, letters;
    std::vector<std::string> files, texts;
    CLI::App* check = cli.add_subcommand("check");
    CLI::App* voices = cli.add_subcommand("voices");
    CLI::App* maxscore = cli.add_subcommand("maxscore");
    CLI::App* shape = cli.add_subcommand("shape");
    // The subcommands share the one help variable, so the flag works before or after the command's
    // name.
    for (CLI::App* command : {check, voices, maxscore, shape}) {
        command->set_help_flag();
        command->add_flag("--help,-h", help);
    }
    check->add_option("ASSETS_DIR", assets);
    voices->add_option("ASSETS_DIR", assets);
    maxscore->add_option("FILE", files);
    // The value may be left out as far as the parser is concerned; the count and the empty string
    // then lead to the tool's own message below.
    CLI::Option* lettersOption = shape->add_option("--letters", letters)->expected(0, 1);
    shape->add_option("TEXT", texts);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        std::cerr << "alifba-content: " << e.what() << " (try alifba-content --help)\n";
        return 2;
    }
    // Tested before any command runs, so "check --help" prints the usage and checks nothing.
    if (help) {
        std::cout << kUsage;
        return 0;
    }
    if (version) {
        std::cout << "alifba-content " << ALIFBA_VERSION << "\n";
        return 0;
    }
    auto refuse = [](const std::string& why) {
        std::cerr << "alifba-content: " << why << " (try alifba-content --help)\n";
        return 2;
    };
    const fs::path assetsDir = assets.empty() ? platform::Resources::root() : fs::path(assets);
    // A CLI::App converts to true when it was named on the command line; at most one of the four
    // can be.
    if (*check) return runCheck(assetsDir);
    if (*voices) return runVoices(assetsDir);
    if (*maxscore) return files.empty() ? refuse("maxscore needs a level file") : runMaxScore(files);
    if (*shape) {
        if (lettersOption->count() > 0 && letters.empty()) return refuse("--letters needs a file");
        if (texts.empty()) return refuse("shape needs a text");
        return runShapeCommand(lettersOption->count() > 0 ? std::optional(letters) : std::nullopt, texts);
    }
    return refuse("which command? check, voices, maxscore or shape");
}
