/*
 * Checks the content of an asset folder offline and turns each finding into one line of text. The
 * letter table is read first, because the text check looks letters up in it. Then the levels are
 * walked in game order: each is measured by itself and also handed to the curriculum list, the
 * tracing check and the memory check, which give their verdicts after the walk, when they have
 * seen all the levels. A level that cannot be read is reported and skipped, so one bad document
 * does not end the run. The same walk also serves to list voice clips and vocalised words.
 */
#include "tools/ContentCheck.h"

#include "content/BoosterNames.h"
#include "content/LevelFiles.h"
#include "content/SpawnPoints.h"
#include "content/VoiceCheck.h"
#include "content/VoiceClipPath.h"
#include "content/XMLLetters.h"
#include "content/XMLLevel.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "tools/LetterTableCheck.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The message in checkLevel spells out the same six names, so a change here needs the same change
// there.
constexpr std::array<std::string_view, 6> kCollectable = {"Magnet", "Fire",  "Hypnosis",
                                                          "Ice",    "Larva", "Knight"};
// Both paths are relative to the asset folder and also open the problem lines about these files.
const char* const kLettersFile = "Gameplay/letters.xml";
const char* const kWordsFile = "Gameplay/words.tsv";

// Binary mode keeps the bytes as they are in the file. Nullopt means that the file could not be
// opened; an empty file gives an empty string.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Spawn ids in content are plain decimal numbers of existing spawn points.
bool validSpawnList(const std::string& text, std::vector<int>& out) {
    // Ids are appended to out, which is not cleared here. "3, 7" gives 3 and 7; on "3,x" the call
    // returns false, but out already holds the 3.
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string_view piece(text.data() + start,
                               (comma == std::string::npos ? text.size() : comma) - start);
        // Spaces around a number are allowed, spaces inside it are not: "1 2" stops the parse at
        // the space and fails the end test below.
        while (!piece.empty() && piece.front() == ' ')
            piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ')
            piece.remove_suffix(1);
        int id = -1;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The whole piece must be used up, so "4a" fails. An empty piece fails too, which rules
        // out an empty text, "1,,2" and a comma at the end. An accepted list therefore holds at
        // least one id, and callers rely on that when they take the first one.
        if (piece.empty() || ec != std::errc{} || end != piece.data() + piece.size() || id < 0 ||
            id >= kSpawnPointCount)
            return false;
        out.push_back(id);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// Ids count from 0, so the last valid one is one below the number of spawn points.
std::string spawnRange() {
    return "0.." + std::to_string(kSpawnPointCount - 1);
}

bool isAssetName(const std::string& value) {
    return std::find(booster_names::kAssetNames.begin(), booster_names::kAssetNames.end(), value) !=
           booster_names::kAssetNames.end();
}

// What a child can play, tighter than what the reader takes (LevelBounds): seconds from the default segment
// time of 10 s, the launch and movement speeds of 1000 and 250 canvas units a second, and a child who
// needs a few seconds to find a stone and a few blinks to see it go. A value of zero or below that
// means "the default" or "never" is not measured.
struct PlayableBound {
    // Must equal the name the caller passes to checkPlayable; a value whose name has no row here
    // is not measured.
    const char* name;
    // When set, values of zero or below are accepted before min and max are looked at. For the
    // rows with a min of 0, only the upper bound can then fail.
    bool zeroOrLessIsDefault;
    // Both ends belong to the range: a speed of 20 or 2000 passes, 19 does not.
    double min;
    double max;
    const char* unit;
};
constexpr std::array<PlayableBound, 8> kPlayable = {{
    // The shortest segment is a reason a level cannot be played at all (XMLLevel::reasons).
    {"SegmentTime", true, 0, 120, "seconds"},
    {"HideCallout", true, 0, 10, "blinks"},
    {"delayIn", true, 0, 10, "seconds"},
    {"delayRepet", true, 0, 10, "seconds"},
    {"hideAfter", true, 2, 120, "seconds"},
    {"speed", true, 20, 2000, "canvas units a second"},
    {"hideAfterBlinks", true, 0, 10, "blinks"},
    {"chanceToShow", false, 0, 100, "percent"},
}};

// The default segment time when neither segment nor level gives one.
constexpr float kDefaultSegmentTime = 10;

} // namespace

// Looks up the row by the text of the name and reports at most one problem. A hideAfter of 1 is
// reported, since it is below 2, while 0 means the default and passes. For chanceToShow zero is an
// ordinary value, so 0 passes by the range and -1 is reported.
void ContentCheck::checkPlayable(const std::string& where, const char* name, double value) {
    for (const PlayableBound& b : kPlayable) {
        if (std::string_view(b.name) != name) continue;
        if (b.zeroOrLessIsDefault && value <= 0) return;
        if (value >= b.min && value <= b.max) return;
        problem(where + ": " + name + " " + platform::xml::formatFloat(static_cast<float>(value)) +
                " is outside what a child can play (" + platform::xml::formatDouble(b.min) + " to " +
                platform::xml::formatDouble(b.max) + " " + b.unit + ")");
        return;
    }
}

// The resource root is set for the whole process, not just for this object. The call reads mAssets
// because the parameter has already been moved from.
ContentCheck::ContentCheck(fs::path assets) : mAssets(std::move(assets)) {
    platform::Resources::setRoot(mAssets);
}

// The order matters. checkLevel needs the table letters, and it fills what checkCurriculum,
// mTracing, mMemory and the voice step read, so those run after the walk.
std::vector<std::string> ContentCheck::check() {
    mProblems.clear();
    checkLetterTable();
    // Both checks are built anew so that they hold no taught letters from before this run;
    // checkLevel then reports to them.
    mTracing = TracingCheck(mAssets);
    mMemory = MemoryCheck(mAssets);
    mCurriculum.clear();
    forEachLevel([this](const std::string& file, const XMLLevel& doc) { checkLevel(file, doc); });
    checkCurriculum();
    for (auto& line : mTracing.check())
        problem(std::move(line));
    for (auto& line : mMemory.check())
        problem(std::move(line));
    // A voice folder that is shipped must be complete; one not shipped yet is listed by "voices".
    for (const auto& line : mMissingVoices) {
        // A line that names neither of the two letter folders counts as a word clip. The slash
        // added in the search makes the whole folder name match, not just the beginning of a
        // longer one.
        const char* folder = "Sounds/Voice/Words";
        for (const char* f : {"Sounds/Voice/Letters", "Sounds/Voice/LetterSounds"})
            if (line.find(std::string(f) + "/") != std::string::npos) folder = f;
        // The folder decides, not the clip: if Letters exists with one clip absent, the line
        // becomes a problem, and if the folder does not exist the line is dropped.
        if (fs::is_directory(mAssets / folder)) problem(line);
    }
    return mProblems;
}

std::vector<std::string> ContentCheck::levelVoices() {
    std::vector<std::string> paths;
    std::set<std::string> seen;
    forEachLevel([&](const std::string&, const XMLLevel& doc) {
        // The set keeps its own copy of the path, so moving the path into the list afterwards is
        // fine. The set removes duplicates while the vector keeps the order of first use.
        for (const auto& segment : doc.Segments)
            for (auto& path : VoiceClipPath::spokenForSegment(doc.monsterInputType, segment))
                if (seen.insert(path).second) paths.push_back(std::move(path));
    });
    return paths;
}

std::vector<std::pair<std::string, std::string>> ContentCheck::shownWords() {
    std::vector<std::pair<std::string, std::string>> words;
    forEachLevel([&](const std::string&, const XMLLevel& doc) {
        // Levels of other kinds add nothing to the list.
        if (!isWordKind(doc.monsterInputType)) return;
        for (const auto& segment : doc.Segments) {
            std::string text;
            // Joins the letters as the bubble shows them, harakat included. The pair is clip
            // first, text second, and a word shown in two segments is listed twice.
            for (const auto& letter : segment.MonsterAllLetters)
                text += letter;
            if (!text.empty())
                words.emplace_back(VoiceClipPath::forSegment(doc.monsterInputType, segment), text);
        }
    });
    return words;
}

void ContentCheck::forEachLevel(const LevelVisitor& visit) {
    // The levels the game plays, counted as the game counts them.
    const LevelFiles files = LevelFiles::find(mAssets);
    // A problem with the numbering is reported, but the levels that were counted are still
    // visited.
    if (auto gap = files.problem()) problem(*gap);
    for (int i = 0; i < files.count; ++i) {
        const std::string file = std::string(LevelFiles::kFolder) + "/" + LevelFiles::fileName(i);
        auto text = readFile(mAssets / file);
        if (!text) {
            problem(file + ": cannot be read");
            continue;
        }
        // A new document for every file, so that no value carries over from the level before. It
        // lives only until the visitor returns; a visitor that needs data later has to copy it.
        XMLLevel doc;
        if (auto error = XMLLevel::read(*text, file, doc)) {
            problem(error->text());
            continue;
        }
        visit(file, doc);
    }
}

void ContentCheck::checkLetterTable() {
    // Stays empty when the table is absent or cannot be read. checkText then leaves out the table
    // lookup, so a broken table gives its own problem line and not one for every letter in the
    // levels.
    mTableLetters.clear();
    auto text = readFile(mAssets / kLettersFile);
    if (!text) {
        problem(std::string(kLettersFile) + ": the letter table is missing");
        return;
    }
    XMLLetters table; // only bound here; the check does not install it
    if (auto error = platform::xml::read(*text, kLettersFile, "XMLLetters", table)) {
        problem(error->text());
        return;
    }
    // Works on the raw text again, after the binding above has shown that the document can be read
    // at all.
    LetterTableCheck found = LetterTableCheck::of(*text, kLettersFile);
    for (auto& line : found.problems)
        problem(std::move(line));
    mTableLetters = std::move(found.letters);
}

void ContentCheck::checkCurriculum() {
    CurriculumRules::WordList words;
    auto text = readFile(mAssets / kWordsFile);
    if (!text) problem(std::string(kWordsFile) + ": the list of level words is missing");
    // Without the file the list is empty and the rules still run, so the other teaching rules are
    // reported as well.
    std::istringstream lines(text.value_or(""));
    std::string line;
    // Blank lines and # lines are skipped but still counted, so the number in a message is the
    // line's place in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line.front() == '#') continue;
        const size_t tab = line.find('\t');
        // The first tab splits the line. A tab at the front means no word, and a tab as the last
        // character means no meaning.
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
            problem(std::string(kWordsFile) + ":" + std::to_string(number) +
                    ": a word and its meaning expected");
            continue;
        }
        // Harakat are stripped because CurriculumRules looks words up without them. Two spellings
        // that differ only in harakat are therefore the same word, and the second one is reported
        // while the first keeps its meaning.
        const std::string word = CurriculumRules::withoutHarakat(line.substr(0, tab));
        if (!words.emplace(word, line.substr(tab + 1)).second)
            problem(std::string(kWordsFile) + ":" + std::to_string(number) + ": " + word +
                    " is listed twice");
    }
    for (auto& found : CurriculumRules::check(mCurriculum, words))
        problem(std::move(found));
}

void ContentCheck::checkLevel(const std::string& file, const XMLLevel& doc) {
    // The rules that compare levels need them in walk order, so each level is noted here before
    // its own checks.
    mCurriculum.push_back({file, doc.monsterInputType, doc.LettersGroup, doc.HideCallout, doc.Segments});
    for (const auto& why : XMLLevel::reasons(doc))
        problem(file + ": " + why);
    // A level without the value, or with an empty one, passes.
    if (doc.CollectableMonster && !doc.CollectableMonster->empty() &&
        std::find(kCollectable.begin(), kCollectable.end(), *doc.CollectableMonster) == kCollectable.end())
        problem(file + ": CollectableMonster \"" + *doc.CollectableMonster +
                "\" is none of Magnet, Fire, Hypnosis, Ice, Larva, Knight");
    checkPlayable(file, "SegmentTime", doc.SegmentTime);
    checkPlayable(file, "HideCallout", doc.HideCallout);
    // The time for segments that set none of their own: the level's if it is above zero, else 10
    // seconds.
    const float levelTime = doc.SegmentTime > 0 ? doc.SegmentTime : kDefaultSegmentTime;
    auto where = [&](size_t i) { return file + ": segment " + std::to_string(i + 1); };
    for (size_t i = 0; i < doc.Segments.size(); ++i) {
        checkSegment(where(i), doc.monsterInputType, doc.Segments[i], levelTime);
        // The letters a level asks for one by one are the ones its group teaches.
        if (!isWordKind(doc.monsterInputType) && !doc.Segments[i].MonsterRequiredLetters.empty()) {
            mTracing.taught(doc.Segments[i].MonsterRequiredLetters[0], doc.LettersGroup, file);
            mMemory.taught(doc.Segments[i].MonsterRequiredLetters[0], doc.LettersGroup, file);
        }
    }
    // Kept apart from the problems, because check() first has to see whether the clip's folder is
    // there.
    for (const auto& missing : VoiceCheck::missingIn(doc.monsterInputType, doc.Segments))
        mMissingVoices.push_back(where(missing.segment) + ": voice clip missing: " + missing.path);
}

void ContentCheck::checkSegment(const std::string& where, MonsterInputType kind, const Segment& segment,
                                float levelTime) {
    checkPlayable(where, "SegmentTime", segment.SegmentTime);
    // The segment's time wins over the level's. With 8 in the segment and 20 in the level, the
    // hiding test below works with 8.
    const float time = segment.SegmentTime > 0 ? segment.SegmentTime : levelTime;
    if (segment.Stones.size() > static_cast<size_t>(kSpawnPointCount))
        problem(where + ": " + std::to_string(segment.Stones.size()) + " stones but only " +
                std::to_string(kSpawnPointCount) + " spawn points");
    std::vector<int> freeIds;
    if (segment.SpawnIds && !segment.SpawnIds->empty() && !validSpawnList(*segment.SpawnIds, freeIds))
        problem(where + ": spawnIds \"" + *segment.SpawnIds + "\" must list spawn ids " + spawnRange());

    // These stones draw their place from spawnIds, so their number is compared with the free ids
    // further down.
    size_t withoutSpawn = 0;
    std::map<std::string, int> sure;        // stones that always show, by value
    std::vector<int> stopsAt;               // the last spawn point of each stone
    std::vector<std::vector<int>> standsOn; // every spawn point of each stone
    for (size_t s = 0; s < segment.Stones.size(); ++s) {
        const Stone& stone = segment.Stones[s];
        const std::string at = where + ", stone " + std::to_string(s + 1);
        std::vector<int> ids;
        if (!stone.spawnId || stone.spawnId->empty())
            ++withoutSpawn;
        else if (!validSpawnList(*stone.spawnId, ids))
            problem(at + ": spawnId \"" + *stone.spawnId + "\" must list spawn ids " + spawnRange());
        // Three cases: an asset name is an error, a booster word is accepted as it is, and
        // everything else must be Arabic text.
        if (isAssetName(stone.value))
            problem(at + ": \"" + stone.value + "\" is a booster asset name; a stone names the booster type");
        else if (!booster_names::isBoosterWord(stone.value))
            checkText(at, stone.value);
        // The first entry spells out its type so that the others can be plain braces. The names
        // must match rows of kPlayable.
        for (const auto& [name, value] : {std::pair<const char*, double>{"delayIn", stone.delayIn},
                                          {"delayRepet", stone.delayRepet},
                                          {"hideAfter", stone.hideAfter},
                                          {"speed", stone.speed},
                                          {"hideAfterBlinks", stone.hideAfterBlinks},
                                          {"chanceToShow", stone.chanceToShow}})
            checkPlayable(at, name, value);
        const bool mayDrop = stone.chanceToShow > 0 && stone.chanceToShow < 100;
        // A stone that hides before half the time is gone is not there for a child who looks late.
        const bool hidesEarly =
            stone.hideAfter > 0 && std::max(stone.delayIn, 0.0f) + stone.hideAfter < time / 2;
        // With a time of 10 s, a delayIn of 1 and a hideAfter of 3 end at 4 s, before the 5 s
        // half, so the stone is not counted. A hideAfter of 4 ends at exactly 5 s and counts.
        if (!mayDrop && !hidesEarly) ++sure[stone.value];
        // One entry is added for each stone, even one without ids, so that this list and standsOn
        // can be indexed like Stones. The -1 is not compared, since a stone without ids is skipped
        // as not travelling.
        stopsAt.push_back(ids.empty() ? -1 : ids.back());
        standsOn.push_back(ids);
    }
    // A travelling stone that parks where another stone stands hides it from the child's finger.
    for (size_t s = 0; s < stopsAt.size(); ++s) {
        // Fewer than two points means that the stone does not travel. Stones that share a first
        // point are found by checkSpawnOverlaps.
        if (standsOn[s].size() < 2) continue;
        // The end point is compared with every point of the other stones, not just their last. A
        // path "2,5" beside a stone on "5" is reported; the first such stone is enough.
        for (size_t o = 0; o < standsOn.size(); ++o)
            if (o != s &&
                std::find(standsOn[o].begin(), standsOn[o].end(), stopsAt[s]) != standsOn[o].end()) {
                problem(where + ", stone " + std::to_string(s + 1) + ": its path ends on spawn point " +
                        std::to_string(stopsAt[s]) + ", where stone " + std::to_string(o + 1) + " stands");
                break;
            }
    }
    checkSpawnOverlaps(where, segment);
    // Three stones without a spawnId and spawnIds "1,2" are reported, as one stone would have no
    // place.
    if (withoutSpawn > freeIds.size())
        problem(where + ": " + std::to_string(withoutSpawn) + " stones have no spawnId but spawnIds offers " +
                std::to_string(freeIds.size()));

    // What the monster asks for must be on the playground, every time.
    std::map<std::string, int> needed;
    // A word needs a stone for each time a letter occurs, so a letter that occurs twice needs two.
    // The other kinds ask for the first required letter, once.
    if (isWordKind(kind))
        for (const auto& letter : segment.MonsterRequiredLetters)
            ++needed[letter];
    else if (!segment.MonsterRequiredLetters.empty())
        needed[segment.MonsterRequiredLetters[0]] = 1;
    for (const auto& [letter, count] : needed) {
        checkText(where + ": required letter", letter);
        // Counts every stone with the letter, including those that may not show or that hide
        // early. If a word needs a letter twice and three stones carry it but one is sure to stay,
        // the problem below is reported with 1.
        const auto carried = std::count_if(segment.Stones.begin(), segment.Stones.end(),
                                           [&](const Stone& s) { return s.value == letter; });
        // Fewer stones than asked for at all is a reason the level cannot be played, said already.
        if (carried >= count && sure[letter] < count)
            problem(where + ": asks for " + letter + " " + std::to_string(count) + " time(s) but only " +
                    std::to_string(sure[letter]) +
                    " stone(s) that always show, and stay until half the time is gone, carry it");
    }
    checkVocalised(where, kind, segment);
}

// The bubble shows MonsterAllLetters: the word's letters, each with its harakat, and for LetterInWord an
// "X" (with the asked letter's harakat) where the asked letter stands. The harakat are for the eye only:
// without them the letters are the ones the stones carry.
void ContentCheck::checkVocalised(const std::string& where, MonsterInputType kind, const Segment& segment) {
    const auto& shown = segment.MonsterAllLetters;
    auto base = [](const std::string& letter) { return CurriculumRules::withoutHarakat(letter); };
    if (kind == MonsterInputType::LetterInWord) {
        // The X is compared without harakat, so an X with a vowel sign is found too. None or two
        // of them is an error.
        if (std::count_if(shown.begin(), shown.end(), [&](const std::string& l) { return base(l) == "X"; }) !=
            1)
            problem(where + ": MonsterAllLetters must mark the asked letter with one \"X\"");
        // One code point must remain once the harakat are gone: two letters in one entry fail, and
        // so does an entry of harakat alone.
        for (const auto& letter : shown)
            if (base(letter) != "X" && platform::text::toUtf32(base(letter)).size() != 1)
                problem(where + ": MonsterAllLetters \"" + letter + "\" is not one letter with its harakat");
        return;
    }
    if (!isWordKind(kind) || shown.empty()) return;
    const auto& required = segment.MonsterRequiredLetters;
    // Equal sizes are tested first, because the loop indexes both lists with the same i. The
    // second comparison in the loop makes sure that the required letters themselves carry no
    // harakat.
    bool same = shown.size() == required.size();
    for (size_t i = 0; same && i < shown.size(); ++i)
        same = base(shown[i]) == required[i] && base(required[i]) == required[i];
    if (!same)
        problem(where + ": MonsterAllLetters shows a word's letters with their harakat, one for each of "
                        "MonsterRequiredLetters (which carry none)");
}

void ContentCheck::checkSpawnOverlaps(const std::string& where, const Segment& segment) {
    // Where each stone shows up: its own first point; stones without one draw from spawnIds.
    std::map<int, size_t> firstStone;
    for (size_t s = 0; s < segment.Stones.size(); ++s) {
        const Stone& stone = segment.Stones[s];
        std::vector<int> ids;
        // Lists that cannot be read are passed over here, since checkSegment has already reported
        // them.
        if (!stone.spawnId || stone.spawnId->empty() || !validSpawnList(*stone.spawnId, ids)) continue;
        // The first stone on a point stays in the map, so a third stone there is compared with the
        // first one too.
        const auto [it, fresh] = firstStone.emplace(ids.front(), s);
        if (!fresh)
            problem(where + ", stone " + std::to_string(s + 1) + ": shows up on spawn point " +
                    std::to_string(ids.front()) + ", as stone " + std::to_string(it->second + 1) + " does");
    }
    std::vector<int> freeIds;
    if (!segment.SpawnIds || !validSpawnList(*segment.SpawnIds, freeIds)) return;
    std::set<int> seen;
    for (int id : freeIds) {
        // A repeated id is reported as such and not compared with the stones a second time.
        if (!seen.insert(id).second)
            problem(where + ": spawnIds lists spawn point " + std::to_string(id) + " twice");
        else if (auto it = firstStone.find(id); it != firstStone.end())
            problem(where + ": spawnIds offers spawn point " + std::to_string(id) + ", where stone " +
                    std::to_string(it->second + 1) + " shows up");
    }
}

void ContentCheck::checkText(const std::string& where, const std::string& text) {
    if (text.empty()) {
        problem(where + ": empty letter");
        return;
    }
    // Stops at the first character that fails, so one text gives at most one problem here. Letters
    // in presentation forms, such as U+FE8F, lie outside both ranges and are reported.
    for (char32_t c : platform::text::toUtf32(text)) {
        const bool diacritic = c >= 0x064B && c <= 0x0652;
        const bool baseLetter = c >= 0x0621 && c <= 0x064A;
        if (diacritic) continue;
        if (!baseLetter) {
            problem(where + ": \"" + text + "\" holds U+" +
                    platform::text::hexCodePoints(platform::text::toUtf8(std::u32string(1, c))) +
                    ", which is not an Arabic letter in base form");
            return;
        }
        // Letters are looked up one by one, without their harakat, which were skipped above.
        if (!mTableLetters.empty() && !mTableLetters.contains(std::u32string(1, c))) {
            problem(where + ": \"" + text + "\" holds a letter the letter table does not know");
            return;
        }
    }
}
