/*
 * Gathers the clips the game is said to play, then compares them with the pronunciation table, the
 * files on disk and what espeak-ng says, and returns each mismatch as a line of text. Callers hand
 * over their clips and shown texts first; check then reads the table, indexes its rows by full
 * clip path and runs the other checks over that index. The index points into the table's own rows,
 * so it is good only while that table lives inside check. Once a row gets no sounds from
 * espeak-ng, mEngineMissing keeps the later steps from running it again.
 */
#include "tools/VoiceTableCheck.h"

#include "content/VoiceClipPath.h"
#include "content/VoiceForms.h"
#include "services/AudioController.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The prompts and titles the screens play, each named where its scene is put together.
constexpr std::array<const char*, 14> kScreenClips = {
    "Instructions/tumblewick",    "Instructions/WhoIsPlaying",    "Instructions/AreYouSure",
    "Instructions/MonsterAngry",  "Instructions/MonsterBored",    "Instructions/MonsterSad",
    "Instructions/ChooseMonster", "Instructions/NewFriend",       "MiniGames/VictoryFromAngry",
    "MiniGames/VictoryFromBored", "MiniGames/VictoryFromSad",     "MiniGames/TitleCountTo10",
    "MiniGames/TitleMemoryGame",  "MiniGames/TitleMonsterPetting"};
constexpr const char* kTracingTitle = "MiniGames/TitleLetterTracing";

constexpr const char* kShadda = "\u0651";
// Fathatan, dammatan, kasratan, fatha, damma and kasra. They are strings because each mark takes
// more than one byte in UTF-8; checkRow puts the shadda after one and searches for the pair.
constexpr std::array<const char*, 6> kVowels = {"\u064b", "\u064c", "\u064d", "\u064e", "\u064f", "\u0650"};

// Stream extraction splits at any run of spaces or line breaks, so " a\n b " becomes "a b" and a
// blank text becomes empty.
std::string oneLine(const std::string& text) {
    std::istringstream words(text);
    std::string word, out;
    while (words >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

std::string withoutExtension(const fs::path& relative) {
    fs::path p = relative;
    return p.replace_extension().generic_string();
}

} // namespace

// emplace keeps the first entry, so a clip wanted twice is reported under whoever asked for it
// first.
void VoiceTableCheck::wanted(const std::string& path, const std::string& by) {
    mWanted.emplace(path, by);
}

void VoiceTableCheck::shown(const std::string& path, const std::string& text, const std::string& by) {
    mShown.push_back({path, text, by});
}

void VoiceTableCheck::wantFixedClips() {
    const std::string voice = PronunciationTable::kVoiceFolder;
    for (int n = 1; n <= 10; ++n)
        wanted(voice + "Numbers/" + std::to_string(n), "count to ten");
    for (const char* name : AudioController::positiveFeedbacks)
        wanted(voice + "Feedbacks/Positive/" + name, "the praise");
    for (const char* clip : kScreenClips)
        wanted(voice + clip, "the screens");
    wanted(voice + kTracingTitle, "the screens");

    pugi::xml_document couples;
    // A file that does not load adds no clips and no problem. The attribute is taken as it stands,
    // without the voice folder put before it, so it has to hold the whole path from the assets
    // folder.
    if (couples.load_file((mAssets / "Gameplay/MemoryGame/couples.xml").c_str()))
        for (const auto& node : couples.select_nodes("//*[@voice]"))
            wanted(node.node().attribute("voice").as_string(), "the memory game");
    std::error_code ec;
    // With an error code the iterator of a missing folder equals the end, so the loop does nothing
    // instead of throwing.
    for (const auto& entry : fs::directory_iterator(mAssets / "Gameplay/Tracing", ec)) {
        pugi::xml_document shape;
        if (entry.path().extension() != ".xml" || !shape.load_file(entry.path().c_str())) continue;
        // pugixml gives "" for an absent attribute, so testing the first character covers both a
        // missing and an empty clip.
        if (const char* clip = shape.document_element().attribute("clip").as_string(); *clip) {
            wanted(clip, "the tracing game");
            for (const auto& sound : VoiceClipPath::letterSoundsOfName(clip))
                wanted(sound, "the tracing game");
        }
    }
    // A girl hears every prompt and praise that speaks to the child in her own form.
    for (const char* clip : VoiceForms::addressed())
        wanted(VoiceForms::girlsForm(voice + clip), "a girl's profile");
}

void VoiceTableCheck::checkForms(const std::map<std::string, const PronunciationRow*>& rows) {
    const std::string voice = PronunciationTable::kVoiceFolder;
    // Rows name their clips without the voice folder, so that prefix is cut here; this relies on
    // kGirlFolder beginning with kVoiceFolder.
    const std::string girlFolder = std::string(VoiceForms::kGirlFolder).substr(voice.size());
    for (const auto& [path, row] : rows) {
        const std::string where = std::string(PronunciationTable::kFile) + ":" + std::to_string(row->line) +
                                  ": " + row->clip + ": ";
        const bool girls = row->clip.starts_with(girlFolder);
        if (row->to == "girl" && !girls) problem(where + "a girl's form lies under " + girlFolder);
        if (girls && row->to != "girl")
            problem(where + "under " + girlFolder + " but spoken to '" + row->to + "'");
        if (row->to == "boy" && !VoiceForms::speaksToChild(path))
            problem(where + "speaks to a boy, but the game has no girl's form for it (VoiceForms)");
        if (row->to == "-" && VoiceForms::speaksToChild(path))
            problem(where + "the game says a girl's form of it (VoiceForms), but the row speaks to anyone");
        if (girls) {
            // Swaps the girl's folder for the voice folder to find the partner row. A boy's row
            // without a girl's is not noticed here, but wantFixedClips asks for the girl's form of
            // each addressed clip.
            const auto boys = rows.find(voice + row->clip.substr(girlFolder.size()));
            if (boys == rows.end() || boys->second->to != "boy")
                problem(where + "a girl's form with no row speaking to a boy under the same name");
        }
    }
}

std::string VoiceTableCheck::espeakSounds(const std::string& text) {
    // The text goes through a file, so nothing in it reaches a shell or reads as an option.
    const fs::path file = fs::temp_directory_path() / ("alifba-voice-" + std::to_string(getpid()) + ".txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before espeak-ng opens it.
    std::ofstream(file, std::ios::binary) << PronunciationTable::engineText(text);
    const std::string command = "espeak-ng -v ar -q -x -f '" + file.string() + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 512> buf;
        while (size_t n = fread(buf.data(), 1, buf.size(), pipe))
            out.append(buf.data(), n);
        // A failing command, such as the shell's status 127 for a program it cannot find, throws
        // away whatever was read, so callers can take an empty result as failure.
        if (pclose(pipe) != 0) out.clear();
    }
    fs::remove(file);
    return oneLine(out);
}

void VoiceTableCheck::checkRow(const PronunciationRow& row) {
    const std::string where =
        std::string(PronunciationTable::kFile) + ":" + std::to_string(row.line) + ": " + row.clip + ": ";
    if (row.to != "-" && row.to != "boy" && row.to != "girl")
        problem(where + "speaks to '" + row.to + "'; '-', 'boy' or 'girl' expected");
    for (const char* vowel : kVowels)
        if (row.text.find(std::string(vowel) + kShadda) != std::string::npos) {
            // One line per row is enough, however many of the vowels are misplaced.
            problem(where + "a vowel is written before its shadda; the shadda comes first");
            break;
        }
    if (mEngineMissing) return;
    const std::string heard = espeakSounds(row.text);
    // The flag is set at the first empty answer, so a machine without espeak-ng gets one line and
    // not one for each row. The spelling checks above still run for the rows that follow.
    if (heard.empty()) {
        mEngineMissing = true;
        problem("espeak-ng could not be run (bash scripts/deps.sh installs it): no sounds were checked");
    } else if (heard != oneLine(row.sounds)) {
        problem(where + "espeak-ng says \"" + heard + "\", the table \"" + row.sounds + "\"");
    }
}

void VoiceTableCheck::checkDisk(const std::map<std::string, const PronunciationRow*>& rows) {
    for (const auto& [path, row] : rows) {
        std::error_code ec;
        // The extension is appended, not replaced, so a dot inside a clip's name survives.
        const fs::path file = mAssets / (path + ".ogg");
        if (!fs::is_regular_file(file, ec))
            problem(path + ".ogg: in the pronunciation table, not on disk");
        else if (fs::file_size(file, ec) == 0)
            problem(path + ".ogg: empty");
    }
    std::error_code ec;
    // Both the constructor and increment take the error code: a folder that cannot be read ends
    // the walk instead of throwing.
    for (auto it = fs::recursive_directory_iterator(mAssets / PronunciationTable::kVoiceFolder, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path ext = it->path().extension();
        // A .wav needs a row too, but it does not stand in for the .ogg that the loop above
        // demands.
        if (ext != ".ogg" && ext != ".wav") continue;
        const std::string path = withoutExtension(fs::relative(it->path(), mAssets));
        if (!rows.count(path)) problem(path + ext.string() + ": a clip on disk that the table does not have");
    }
}

std::vector<std::string> VoiceTableCheck::check() {
    PronunciationTable table = PronunciationTable::read(mAssets);
    mProblems = table.problems;
    std::map<std::string, const PronunciationRow*> rows;
    for (const auto& row : table.rows) {
        const std::string path = PronunciationTable::kVoiceFolder + row.clip;
        // The first row for a clip wins; a repeated one is reported and gets no further checks.
        // The stored pointers need table.rows to stay unchanged from here on.
        if (!rows.emplace(path, &row).second) {
            problem(std::string(PronunciationTable::kFile) + ":" + std::to_string(row.line) + ": " +
                    row.clip + ": a second row for the same clip");
            continue;
        }
        checkRow(row);
    }
    for (const auto& [path, by] : mWanted)
        if (!rows.count(path)) problem(path + ": played by " + by + ", not in the pronunciation table");
    checkForms(rows);
    // With no rows at all, each clip on disk would be reported as unknown, so the disk is left
    // out.
    if (!table.rows.empty()) checkDisk(rows);
    // What a child reads in the bubble is what the clip says: the shown text, given to the synthesiser,
    // sounds as the row's text does (the two may spell a long vowel's short vowel differently).
    std::set<std::pair<std::string, std::string>> heard;
    for (const auto& [path, text, by] : mShown) {
        const auto row = rows.find(path);
        // The order matters: a path and text pair is remembered only when it can be compared, and
        // a pair shown by several levels runs espeak-ng once.
        if (row == rows.end() || mEngineMissing || !heard.emplace(path, text).second) continue;
        const std::string sounds = espeakSounds(text);
        if (!sounds.empty() && sounds != row->second->sounds)
            problem(path + ": " + by + " show " + text + " (" + sounds + ") but the clip says " +
                    row->second->text + " (" + row->second->sounds + ")");
    }
    return mProblems;
}
