/*
 * Runs the alifba-content command and judges it only by its exit status and the text it prints.
 * Tests that need faulty content copy the shipped assets into a ScratchDir, break or overwrite
 * files in that copy, run the command on it and search the output for the expected lines. Across
 * these tests status 0 means success, 1 means trouble with the content or a level file, and 2
 * means a mistake on the command line. Files have to be edited and closed before the run that
 * reads them, and edits stay in place for later runs within the same test.
 */
#include "support/ContentTool.h"
#include "support/ScratchDir.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::replaceIn;
using testing_support::ToolRun;

namespace {
ToolRun runTool(const std::string& args) {
    return testing_support::runContentTool(args);
}

// The tests read and copy this folder but write only to their own copies, so the shipped content
// stays as it is.
const fs::path kAssets = ALIFBA_ASSETS_DIR;

} // namespace

TEST(ContentToolTest, ShippedContentPassesTheCheck) {
    ToolRun r = runTool("check " + kAssets.string());
    EXPECT_EQ(r.status, 0) << r.out;
}

// All the faults go into one copy and one run, so a broken file must not keep the check from going
// on to the next.
TEST(ContentToolTest, CheckNamesEveryBrokenFile) {
    ScratchDir dir;
    const fs::path assets = dir.path();
    fs::copy(kAssets / "Gameplay", assets / "Gameplay", fs::copy_options::recursive);
    const fs::path levels = assets / "Gameplay/Levels";
    // The opening and the closing tag are both renamed. With only one changed the tags would no
    // longer match, and the test would meet a parse error instead of a wrong root element.
    replaceIn(levels / "level3.xml", "<XMLLevel ", "<XMLLevels ");
    replaceIn(levels / "level3.xml", "</XMLLevel>", "</XMLLevels>");
    // Puts 16 in front of the stone's own spawn points. Valid ids are 0 to 15, so this is the
    // first value past the end.
    replaceIn(levels / "level5.xml", "spawnId=\"", "spawnId=\"16,");
    replaceIn(levels / "level13.xml", "monsterInputType=\"SoundWord\"", "monsterInputType=\"Sound\"");
    replaceIn(levels / "level19.xml", "CollectableMonster=\"Fire\"", "CollectableMonster=\"Dragon\"");
    replaceIn(levels / "level9.xml", "<MonsterAllLetters>", "<MonsterAllLetters><string>X</string>");
    // Makes a gap in the numbering. Together with the level60.xml added next, the check must say
    // that reading stops at level 19 and that levels 21 to 60 are never reached.
    fs::remove(levels / "level20.xml");
    fs::copy_file(levels / "level0.xml", levels / "level60.xml");

    ToolRun r = runTool("check " + assets.string());
    EXPECT_EQ(r.status, 1);
    for (const char* expected :
         {"Gameplay/Levels/level3.xml:", "Gameplay/Levels/level5.xml: segment 1, stone", "spawn ids 0..15",
          "Gameplay/Levels/level13.xml:", "Sound",
          "Gameplay/Levels/level19.xml: CollectableMonster \"Dragon\"",
          "Gameplay/Levels/level9.xml: segment 1: MonsterAllLetters",
          "Gameplay/Levels/level20.xml: missing, so the game reads levels 0 to 19 only and not "
          "level21.xml to level60.xml"})
        EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
}

// Covers files that are well formed but hold a segment the player could not win or stones that
// collide, along with an empty letter form in the letter table.
TEST(ContentToolTest, CheckCatchesUnwinnableSegments) {
    ScratchDir dir;
    const fs::path assets = dir.path();
    fs::copy(kAssets / "Gameplay", assets / "Gameplay", fs::copy_options::recursive);
    const fs::path level = assets / "Gameplay/Levels/level0.xml";
    std::string text = readFile(level);
    // The asked letter of the first segment is ا; take it off the playground.
    size_t req = text.find("<MonsterRequiredLetters>");
    // Searches backwards from the required letters, which finds the last stone before them that
    // carries the letter. The closing tag in the pattern keeps it from matching the letter inside
    // a longer text.
    size_t stone = text.rfind(">ا</string>", req);
    ASSERT_NE(stone, std::string::npos);
    // The 4 is a count of bytes: one for each angle bracket and two for the letter in UTF-8. The
    // new letter also takes two bytes, and the rest of the closing tag stays whole.
    text.replace(stone, 4, ">ث<");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the tool reads it. A named stream would need closing first.
    std::ofstream(level, std::ios::binary) << text;
    replaceIn(assets / "Gameplay/letters.xml", "<r>ب</r>", "<r></r>");
    // In level1 the second stone of the first segment travels onto the point where the first stands.
    const fs::path level1 = assets / "Gameplay/Levels/level1.xml";
    std::string one = readFile(level1);
    const std::string key = "spawnId=\"";
    // Both offsets point just behind the opening quote of a spawnId value. The second search
    // starts from the first offset, so it cannot find the same attribute again.
    size_t first = one.find(key) + key.size(), second = one.find(key, first) + key.size();
    const std::string firstId = one.substr(first, one.find('"', first) - first);
    // Adds the first stone's id as the last stop of the second stone. With ids 3 and 5, for
    // example, the second value becomes "5,3" and its path ends where stone 1 stands. The expected
    // message uses firstId as one spawn point, so the first stone must have a single id.
    one.insert(one.find('"', second), "," + firstId);
    std::ofstream(level1, std::ios::binary) << one;

    ToolRun r = runTool("check " + assets.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Gameplay/Levels/level0.xml: segment 1: asks for ا"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("letter 8: <r> is empty"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Gameplay/Levels/level1.xml: segment 1, stone 2: its path ends on spawn point " +
                         firstId + ", where stone 1 stands"),
              std::string::npos)
        << r.out;
}

// A letter table the game would take but that shapes wrongly: each fault is named with its line.
TEST(ContentToolTest, CheckRefusesLetterTablesThatShapeWrongly) {
    // Each run starts from a fresh copy of the table. The first breaks single entries; the second
    // leaves the table with no letters and no exceptions, so it needs a run of its own.
    const struct {
        std::vector<std::pair<std::string, std::string>> edits;
        std::vector<std::string> says;
    } runs[] = {
        {{{"<to>ﻷ</to>", ""},
          {"<to>ﻹ</to>", "<to></to>"},
          {"<to>ﻻ</to>", "<to>la</to>"},
          {"<f>ﺑ</f>", "<f>b</f>"},
          {"<m>ﺘ</m>", "<m>ﺘﺘ</m>"},
          {"<l>ى</l>", "<l>x</l>"},
          {"<l>ر</l>", "<l>د</l>"}},
         {"replacement 1: <to> is empty: the letters it replaces would vanish",
          "replacement 2: <to> is empty", "replacement 4: <to> \"la\" holds U+006C, which is not Arabic",
          "letter 8: <f> \"b\" (U+0062) is not an Arabic letter",
          "letter 10: <m> \"ﺘﺘ\" is more than one character",
          "an entry of <exceptions> \"x\" is no letter of the table",
          "an entry of <exceptions> \"د\" is listed twice"}},
        {{{"<exceptions>", "<unused>"},
          {"</exceptions>", "</unused>"},
          {"</letters>", "</old>"},
          {"<letters>", "<letters></letters><old>"}},
         {"the table has no letters: nothing would be joined",
          "the table has no <exceptions>: every letter would join the one after it"}},
    };
    for (const auto& run : runs) {
        ScratchDir dir;
        const fs::path assets = dir.path();
        fs::copy(kAssets / "Gameplay", assets / "Gameplay", fs::copy_options::recursive);
        // The edits build on each other, so their order counts. In the second run the old closing
        // tag has to become </old> before the empty <letters></letters> pair goes in; the other
        // way round, the edit would hit the closing tag of the new pair.
        for (const auto& [from, to] : run.edits)
            replaceIn(assets / "Gameplay/letters.xml", from, to);
        ToolRun r = runTool("check " + assets.string());
        EXPECT_EQ(r.status, 1);
        for (const auto& says : run.says) {
            const size_t at = r.out.find(says);
            // Stops the test here, since the lines below use the position as an index into the
            // output.
            ASSERT_NE(at, std::string::npos) << says << "\n" << r.out.substr(0, 3000);
            // Finds the start of the line that holds the message. On the first line of output
            // rfind returns npos, and adding 1 wraps it to 0, which is the right start.
            const size_t line = r.out.rfind('\n', at) + 1;
            // "Gameplay/letters.xml:" is 21 characters long, so the character at offset 21 must be
            // the first digit of the line number.
            EXPECT_EQ(r.out.compare(line, 21, "Gameplay/letters.xml:"), 0) << r.out.substr(line, at - line);
            // The cast is needed because isdigit is undefined for negative values, and a byte of
            // Arabic text is negative where char is signed.
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(r.out[line + 21]))) << r.out.substr(line, 80);
        }
    }
}

TEST(ContentToolTest, CheckRefusesWhatCannotBePlayed) {
    ScratchDir dir;
    const fs::path assets = dir.path();
    fs::copy(kAssets / "Gameplay", assets / "Gameplay", fs::copy_options::recursive);
    // One level document per fault: the segment's attributes and stones, and what the check says.
    auto level = [](const std::string& segmentAttrs, const std::string& stones,
                    const std::string& rootAttrs = "") {
        // Every document asks for the letter ب exactly once, so a case is winnable only if at
        // least one ب stone is sure to be there.
        return "<XMLLevel monsterInputType='Letter' " + rootAttrs + "><Segments><Segment " + segmentAttrs +
               "><Stones>" + stones +
               "</Stones><MonsterRequiredLetters><string>ب</string></MonsterRequiredLetters></Segment>"
               "</Segments></XMLLevel>";
    };
    // By default a stone carries the asked letter; the cases pass ت for stones that only take up
    // room.
    auto stone = [](const std::string& attrs, const std::string& value = "ب") {
        return "<string " + attrs + ">" + value + "</string>";
    };
    // A thousand stones without a spawnId, plus the one in front of them, give the 1001 stones
    // that 16 spawn points cannot hold.
    std::string many;
    for (int i = 0; i < 1000; ++i)
        many += stone("", "ت");
    // The last two cases show which stones the check does not count on. One with chanceToShow 50
    // may never appear, and one that hides after 4 s of a 20 s segment goes too early, so each
    // leaves 0 sure stones for the 1 that is asked.
    const std::pair<std::string, std::string> cases[] = {
        {level("", stone("spawnId='3'") + stone("spawnId='3'", "ت")),
         "stone 2: shows up on spawn point 3, as stone 1 does"},
        {level("spawnIds='1,2,3'", stone("spawnId='2'") + stone("", "ت")),
         "spawnIds offers spawn point 2, where stone 1"},
        {level("spawnIds='1,2,2'", stone("") + stone("", "ت")), "spawnIds lists spawn point 2 twice"},
        {level("spawnIds='1'", stone("") + many), "1001 stones but only 16 spawn points"},
        {level("SegmentTime='1e-45'", stone("spawnId='1'")), "segment 1: lasts 1e-45 s; a segment needs 5 s"},
        {level("", stone("spawnId='1'"), "SegmentTime='200'"), "SegmentTime 200 is outside"},
        {level("", stone("spawnId='1' delayIn='1000'")), "stone 1: delayIn 1000 is outside"},
        {level("", stone("spawnId='1' hideAfter='0.01'")), "stone 1: hideAfter 0.01 is outside"},
        {level("", stone("spawnId='1' speed='5000'")), "stone 1: speed 5000 is outside"},
        {level("", stone("spawnId='1' chanceToShow='50'")), "asks for ب 1 time(s) but only 0 stone(s)"},
        {level("SegmentTime='20'", stone("spawnId='1' hideAfter='4'")),
         "asks for ب 1 time(s) but only 0 stone(s)"},
    };
    // The index of a case is also its level number, which is how the loop after the run pairs each
    // file with its message. The files overwrite the shipped levels of the same numbers.
    for (size_t i = 0; i < std::size(cases); ++i)
        std::ofstream(assets / ("Gameplay/Levels/level" + std::to_string(i) + ".xml"), std::ios::binary)
            << cases[i].first;

    ToolRun r = runTool("check " + assets.string());
    EXPECT_EQ(r.status, 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string file = "Gameplay/Levels/level" + std::to_string(i) + ".xml: ";
        EXPECT_NE(r.out.find(file), std::string::npos) << cases[i].second << "\n" << r.out.substr(0, 3000);
        const size_t line = r.out.find(file);
        // Takes the output from the file's first mention onwards, as a file may have several
        // lines. EXPECT_NE does not end the test, so the empty string is needed: substr would
        // throw if it were given npos.
        const std::string rest = line == std::string::npos ? "" : r.out.substr(line);
        EXPECT_NE(rest.find(cases[i].second), std::string::npos) << file << cases[i].second;
    }
    // A stone that hides late enough, or a second sure stone, makes the segment winnable.
    std::ofstream(assets / "Gameplay/Levels/level0.xml", std::ios::binary) << level(
        "SegmentTime='20'", stone("spawnId='1' hideAfter='12'") + stone("spawnId='2' chanceToShow='50'"));
    // The exit status is not looked at here, because levels 1 to 10 still hold their faults. Only
    // the lines about level0.xml matter.
    r = runTool("check " + assets.string());
    // The teaching rules judge these made-up levels together; none of the level's own faults is left.
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_FALSE(line.starts_with("Gameplay/Levels/level0.xml") &&
                     line.find(": teaching rule (") == std::string::npos)
            << line;
}

// Harakat are for the bubble only: the bubble's letters are the stones' letters with their harakat, and
// what the monster asks for carries none.
TEST(ContentToolTest, CheckKeepsHarakatInTheBubble) {
    ScratchDir dir;
    const fs::path assets = dir.path();
    fs::copy(kAssets / "Gameplay", assets / "Gameplay", fs::copy_options::recursive);
    auto level = [](const std::string& kind, const std::string& required, const std::string& shown) {
        // Splits at spaces and not by a fixed number of bytes, because a letter with its haraka is
        // longer than a bare one.
        auto strings = [](const std::string& letters) {
            std::string out;
            for (size_t at = 0; at < letters.size();) {
                // After the last letter find returns npos, and min turns that into the end of the
                // text. For "ب ا", 5 bytes, the first piece is bytes 0 to 1 and the second starts
                // at 3 and ends at 5; the next start, 6, ends the loop. An empty text gives no
                // strings.
                const size_t space = std::min(letters.find(' ', at), letters.size());
                out += "<string>" + letters.substr(at, space - at) + "</string>";
                at = space + 1;
            }
            return out;
        };
        std::string stones;
        int id = 0;
        // The stones are the same in all cases, one ب and one ا. Any other complaint about these
        // levels is ignored, as only lines about MonsterAllLetters are compared.
        for (const char* letter : {"ب", "ا"})
            stones += "<string spawnId='" + std::to_string(id++) + "'>" + letter + "</string>";
        return "<XMLLevel monsterInputType='" + kind + "'><Segments><Segment><Stones>" + stones +
               "</Stones><MonsterRequiredLetters>" + strings(required) +
               "</MonsterRequiredLetters><MonsterAllLetters>" + strings(shown) +
               "</MonsterAllLetters></Segment></Segments></XMLLevel>";
    };
    // An empty message means that no complaint about MonsterAllLetters may appear. The faulty
    // words show too few letters, show a wrong letter, or carry a haraka in what is asked. In
    // LetterInWord the X stands in for the asked letter and may carry a haraka itself.
    const std::pair<std::string, std::string> cases[] = {
        {level("Word", "ب ا ب", "بَ ا بْ"), ""},
        {level("Word", "ب ا ب", "بَ ا"), "MonsterAllLetters shows a word's letters with their harakat"},
        {level("Word", "ب ا ب", "بَ ا تْ"), "MonsterAllLetters shows a word's letters with their harakat"},
        {level("Word", "بَ ا ب", "بَ ا بْ"), "MonsterAllLetters shows a word's letters with their harakat"},
        {level("LetterInWord", "ب", "Xَ ا بْ"), ""},
        {level("LetterInWord", "ب", "Xَ ا X"), "MonsterAllLetters must mark the asked letter with one \"X\""},
        {level("LetterInWord", "ب", "X اب"), "MonsterAllLetters \"اب\" is not one letter with its harakat"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        std::ofstream(assets / ("Gameplay/Levels/level" + std::to_string(i) + ".xml"), std::ios::binary)
            << cases[i].first;
    ToolRun r = runTool("check " + assets.string());
    // Status 1 only says that some level failed; the loop below tells the good cases from the bad
    // ones.
    EXPECT_EQ(r.status, 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string at = "Gameplay/Levels/level" + std::to_string(i) + ".xml: segment 1: ";
        if (cases[i].second.empty())
            EXPECT_EQ(r.out.find(at + "MonsterAllLetters"), std::string::npos) << i << "\n"
                                                                               << r.out.substr(0, 3000);
        else
            EXPECT_NE(r.out.find(at + cases[i].second), std::string::npos) << i << "\n"
                                                                           << r.out.substr(0, 3000);
    }
}

TEST(ContentToolTest, MaxScorePrintsOneLinePerDocument) {
    ScratchDir dir;
    // The level number comes from the file name and not from the document: level7.xml counts from
    // 0, so it is printed as level 8.
    const fs::path file = fs::path(dir.path()) / "level7.xml";
    std::ofstream(file) << "<XMLLevel monsterInputType='Letter' SegmentTime='10'><Segments><Segment><Stones>"
                           "<string>ب</string><string>ب</string><string>ت</string></Stones>"
                           "<MonsterRequiredLetters><string>ب</string></MonsterRequiredLetters>"
                           "</Segment></Segments></XMLLevel>";
    ToolRun r = runTool("maxscore " + file.string());
    EXPECT_EQ(r.status, 0) << r.out;
    // 610 points before the factor of level 8: 610 + 610 * 0.08.
    EXPECT_EQ(r.out, "Level: 8,  FileName: " + file.string() + ",  Max Points: 658\n");

    // A file that is not there gives status 1, like other trouble with a level file, and not the 2
    // of a mistyped command.
    ToolRun missing = runTool("maxscore " + file.string() + ".none");
    EXPECT_EQ(missing.status, 1);

    // A level number no game has: refused, not wrapped round into a wrong score.
    for (const char* name : {"level2147483646.xml", "level99999999999.xml"}) {
        const fs::path far = fs::path(dir.path()) / name;
        // The content is the same document that scored above, so only the number in the name can
        // cause the refusal. Counting from 1 turns 2147483646 into 2147483647, the largest 32-bit
        // signed value, and 99999999999 does not fit in 32 bits at all.
        fs::copy_file(file, far);
        ToolRun r2 = runTool("maxscore " + far.string());
        EXPECT_EQ(r2.status, 1) << r2.out;
        EXPECT_NE(r2.out.find("past the last level"), std::string::npos) << r2.out;
    }
}

TEST(ContentToolTest, CheckRefusesNumbersOutsideWhatPlayCanUse) {
    ScratchDir dir;
    const fs::path assets = dir.path();
    fs::copy(kAssets / "Gameplay", assets / "Gameplay", fs::copy_options::recursive);
    // 2.5e8 is a well-formed number, so it must be refused for its size and not as unreadable
    // text.
    replaceIn(assets / "Gameplay/Levels/level2.xml", "SegmentTime=\"15\"", "SegmentTime=\"2.5e8\"");
    ToolRun r = runTool("check " + assets.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Gameplay/Levels/level2.xml:2:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("outside what play can use"), std::string::npos) << r.out;
}

TEST(ContentToolTest, VoicesFindsEveryShippedClipInTheTableAsEspeakSaysIt) {
    ToolRun r = runTool("voices " + kAssets.string());
    EXPECT_EQ(r.status, 0) << r.out;
    // A good run prints nothing, so even a remark with exit status 0 would fail here.
    EXPECT_EQ(r.out, "") << "every clip the game plays is in the table, on disk and said as written";
}

TEST(ContentToolTest, VoicesNamesEveryClipTheTableOrTheDiskLacks) {
    ScratchDir dir;
    const fs::path assets = dir.path();
    fs::copy(kAssets / "Gameplay", assets / "Gameplay", fs::copy_options::recursive);
    // The recursive copy creates the Voice folder itself but not its parent, so Sounds has to
    // exist first.
    fs::create_directories(assets / "Sounds");
    fs::copy(kAssets / "Sounds/Voice", assets / "Sounds/Voice", fs::copy_options::recursive);
    const fs::path table = assets / "Sounds/Voice/pronunciation.tsv";
    // What the engine says no longer matches; a vowel is written before its shadda; a row lost a column;
    // a clip the count plays and a word a level asks for have no row; a row has no clip; a clip has no
    // row; a level shows a word otherwise than its clip says it.
    replaceIn(table, "\tb'a:b\n", "\tb'a:bb\n");
    // Swaps shadda (U+0651) and fatha (U+064E). Both orders can look the same on screen, so the
    // code points are spelled out.
    replaceIn(table, "\u0633\u0650\u062a\u0651\u064e", "\u0633\u0650\u062a\u064e\u0651");
    // Takes out the column with "-", which leaves three of the four the row needs.
    replaceIn(table, "Words/\u0641\u0645\t-\t", "Words/\u0641\u0645\t");
    // A leading # takes the row out of the table. That one edit must give two messages: the levels
    // play a word without a row, and its clip on disk has no row either.
    replaceIn(table, "Words/\u0642\u0637\u0629\t", "# Words/\u0642\u0637\u0629\t");
    // Renaming the row also shows from two sides: counting to ten lacks 3, and the row "three" has
    // no clip.
    replaceIn(table, "Numbers/3\t", "Numbers/three\t");
    // This word's row was also given a wrong pronunciation above. Both messages are expected, so
    // the comparison with espeak-ng must not depend on the clip being there.
    fs::remove(assets / "Sounds/Voice/Words/\u0628\u0627\u0628.ogg");
    std::ofstream(assets / "Sounds/Voice/Words/stray.ogg") << "x";
    // A level shows a word with a vowel its clip does not say.
    replaceIn(assets / "Gameplay/Levels/level11.xml", "<string>\u062f\u064f</string>",
              "<string>\u062f\u064e</string>");

    ToolRun r = runTool("voices " + assets.string());
    EXPECT_EQ(r.status, 1);
    for (const char* expected :
         {"Words/\u0628\u0627\u0628: espeak-ng says \"b'a:b\", the table \"b'a:bb\"",
          "Numbers/6: a vowel is written before its shadda", "four columns split by tabs expected, found 3",
          "Sounds/Voice/Numbers/3: played by count to ten, not in the pronunciation table",
          "Sounds/Voice/Numbers/three.ogg: in the pronunciation table, not on disk",
          "Sounds/Voice/Words/\u0628\u0627\u0628.ogg: in the pronunciation table, not on disk",
          "Sounds/Voice/Words/stray.ogg: a clip on disk that the table does not have",
          "Sounds/Voice/Words/\u0642\u0637\u0629: played by the levels, not in the pronunciation table",
          "Sounds/Voice/Words/\u0642\u0637\u0629.ogg: a clip on disk that the table does not have",
          "Sounds/Voice/Words/\u062f\u0628: the levels show \u062f\u064e\u0628\u0651\u0652 (d'ab:) but the "
          "clip says "
          "\u062f\u064f\u0628\u0651\u0652 (d'ub:)"})
        EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;

    // The boy's and girl's forms go in pairs, and with the game's list of clips that speak to the child.
    replaceIn(table, "Girl/Instructions/AreYouSure\tgirl\t", "# Girl/Instructions/AreYouSure\tgirl\t");
    // The second column says whom a clip speaks to: boy, girl, or "-" for neither in particular.
    // Marking this one for a boy calls for a girl's form, which the game does not have.
    replaceIn(table, "Instructions/NewFriend\t-\t", "Instructions/NewFriend\tboy\t");
    replaceIn(table, "Girl/MiniGames/TitleMonsterPetting\tgirl\t", "Girl/MiniGames/TitleMonsterPetting\t-\t");
    // The earlier edits are still in place and would give status 1 by themselves, so the three
    // messages are what prove this part.
    ToolRun forms = runTool("voices " + assets.string());
    EXPECT_EQ(forms.status, 1);
    for (const char* expected :
         {"Sounds/Voice/Girl/Instructions/AreYouSure: played by a girl's profile, not in the pronunciation "
          "table",
          "Instructions/NewFriend: speaks to a boy, but the game has no girl's form for it (VoiceForms)",
          "Girl/MiniGames/TitleMonsterPetting: under Girl/ but spoken to '-'"})
        EXPECT_NE(forms.out.find(expected), std::string::npos) << expected << "\n" << forms.out;

    // Without a table nothing is taken as checked.
    fs::remove(table);
    // Since a good run is silent, a missing table has to be reported and fail; otherwise it would
    // look the same as success.
    ToolRun bare = runTool("voices " + assets.string());
    EXPECT_EQ(bare.status, 1);
    EXPECT_NE(bare.out.find("Sounds/Voice/pronunciation.tsv: missing"), std::string::npos) << bare.out;
}

TEST(ContentToolTest, ShapeIsDispatched) {
    ToolRun r = runTool("shape بيت");
    EXPECT_EQ(r.status, 0);
    // The output is the shaped text, a tab and its code points in hex. ب takes its initial form
    // FE91, ي its medial form FEF4 and ت its final form FE96.
    EXPECT_EQ(r.out, "\uFE91\uFEF4\uFE96\tFE91 FEF4 FE96\n");
}

// The command line: --help and --version end well on standard output; a mistake is one line that says
// what is wrong and where to read more, with exit status 2.
TEST(ContentToolTest, HelpVersionAndMistakes) {
    for (const char* args : {"--help", "check --help", "-h"}) {
        ToolRun r = runTool(args);
        EXPECT_EQ(r.status, 0) << args;
        // The usage line of shape is expected for "check --help" too, so help after a command
        // still prints the usage of the others.
        EXPECT_NE(r.out.find("alifba-content shape [--letters FILE] TEXT..."), std::string::npos) << r.out;
    }
    ToolRun version = runTool("--version");
    EXPECT_EQ(version.status, 0);
    // The pieces are joined by the compiler, so ALIFBA_VERSION has to be defined as a quoted
    // string.
    EXPECT_EQ(version.out, "alifba-content " ALIFBA_VERSION "\n");

    const std::pair<const char*, const char*> mistakes[] = {
        {"", "which command?"},
        {"frobnicate", "frobnicate"},
        {"check --fast", "--fast"},
        {"maxscore", "maxscore needs a level file"},
        {"shape", "shape needs a text"},
        {"shape --letters", "--letters needs a file"},
        {"check a b", "b"},
    };
    for (const auto& [args, says] : mistakes) {
        ToolRun r = runTool(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.out.find(says), std::string::npos) << args << ": " << r.out;
        EXPECT_NE(r.out.find("(try alifba-content --help)\n"), std::string::npos) << args << ": " << r.out;
        // With exactly one line break in the output, and that one right behind the hint, the hint
        // must close a one-line message.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
    }
    ToolRun letters = runTool("shape --letters=" ALIFBA_TEST_DATA "/content/letters_fixture.xml سلام");
    EXPECT_EQ(letters.status, 0) << letters.out;
    // Four letters become three characters: ل and ا merge into the ligature FEFB, while س and م
    // come out with the code points they went in with.
    EXPECT_EQ(letters.out, "\u0633\uFEFB\u0645\t0633 FEFB 0645\n");
}
