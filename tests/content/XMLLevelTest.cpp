/*
 * Checks how an XML document becomes a Level, what makes the reader refuse one, and what a level's
 * maximum score comes to. Helpers build small documents and levels in memory; readDoc runs a
 * document through a new reader, while tests that look at error() or failed() keep a reader of
 * their own. One test reads the shipped levels, writes them back and compares the two trees. The
 * log and XMLLevel::LevelMaxScore outlive a single read, so tests that count lines or expect none
 * clear them first.
 */
#include "content/XMLLevel.h"
#include "content/LevelBounds.h"
#include "content/LevelFiles.h"
#include "game/GameContext.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Xml.h"
#include "platform/XmlValue.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

using platform::Log;

namespace {

// Builds a segment directly, without the reader and its checks. A time of 0 means the segment has
// none of its own, so the level's time counts in the score. Stones get a value and keep their
// defaults otherwise.
Segment segmentAsking(std::vector<std::string> required, std::vector<std::string> stones, float time = 0) {
    Segment s;
    s.MonsterRequiredLetters = std::move(required);
    s.SegmentTime = time;
    for (auto& v : stones) {
        Stone stone;
        stone.value = v;
        s.Stones.push_back(stone);
    }
    return s;
}

// Keeps the verdict beside the level, so a test can check either from a single call.
struct Read {
    bool ok;
    Level level;
};

// The document is always named "doc", which is why log lines and error positions in the tests
// begin or end with that word. The reader is dropped on return; what remains of a refusal is ok
// being false and the line in the log.
Read readDoc(const std::string& xml, int levelId = 1, const Level* templete = nullptr) {
    Read r{false, {}};
    XMLLevel reader;
    r.ok = reader.SerializeLevelFromXML(levelId, "doc", xml, r.level, templete);
    return r;
}

// The fixed text matters to the tests that check columns: "<XMLLevel " is 10 characters, so the
// first root attribute starts at column 11. With no attributes the first segment starts at column
// 22.
std::string doc(const std::string& rootAttrs, const std::string& segments) {
    return "<XMLLevel " + rootAttrs + "><Segments>" + segments + "</Segments></XMLLevel>";
}

// The smallest segment the reader accepts: one letter asked and one stone carrying it. It must go
// on starting with the plain nine-character "<Segment>" tag, because a refusal case cuts that tag
// off with substr(9) to put in one with a time.
const std::string kOneSegment =
    "<Segment><Stones><string spawnId='1'>ب</string></Stones>"
    "<MonsterRequiredLetters><string>ب</string></MonsterRequiredLetters></Segment>";

// Two documents say the same when their elements, attributes and texts match; numbers compare by value.
bool sameValue(const char* a, const char* b) {
    // Equal text settles it, numeric or not. Otherwise both sides must parse as numbers, so "10"
    // matches "10.0" while two different words do not match.
    if (std::string_view(a) == b) return true;
    auto x = platform::xml::parseNumber<double>(a), y = platform::xml::parseNumber<double>(b);
    return x && y && *x == *y;
}

// Walks both trees together. The ASSERT checks return from this call only, so after a mismatch in
// one child the caller still goes on to its siblings.
void expectSameTree(pugi::xml_node a, pugi::xml_node b, const std::string& where) {
    ASSERT_STREQ(a.name(), b.name()) << where;
    // Attributes are looked up by name, so their order may differ. This loop finds what b lost;
    // the count below finds what b gained.
    for (auto attr : a.attributes()) {
        auto other = b.attribute(attr.name());
        ASSERT_TRUE(other) << where << " lost attribute " << attr.name();
        EXPECT_TRUE(sameValue(attr.value(), other.value())) << where << " " << attr.name();
    }
    EXPECT_EQ(std::distance(a.attributes_begin(), a.attributes_end()),
              std::distance(b.attributes_begin(), b.attributes_end()))
        << where;
    EXPECT_STREQ(a.child_value(), b.child_value()) << where;
    auto ca = a.children(), cb = b.children();
    auto ia = ca.begin(), ib = cb.begin();
    int n = 0;
    // Children are paired by position, so their order does count. The index in the path tells
    // apart siblings of the same name, such as Segment0 and Segment1.
    for (; ia != ca.end() && ib != cb.end(); ++ia, ++ib, ++n)
        if (ia->type() == pugi::node_element)
            expectSameTree(*ia, *ib, where + "/" + ia->name() + std::to_string(n));
    EXPECT_TRUE(ia == ca.end() && ib == cb.end()) << where << " has a different number of children";
}

} // namespace

TEST(XMLLevelTest, MaximumScoresOfTheTuningExamples) {
    Level word;
    word.levelId = 5;
    word.monsterInputType = MonsterInputType::Word;
    word.SegmentTime = 10;
    word.Segments = {segmentAsking({"ق", "ط", "ة"}, {"ق", "ط", "ة"})};
    // 1071 is 1020 raised by 5 percent, for level id 5.
    EXPECT_EQ(XMLLevel::calcWordMaxScore(word), 1071);

    Level letter;
    letter.levelId = 1;
    letter.monsterInputType = MonsterInputType::Letter;
    letter.SegmentTime = 10;
    letter.Segments = {segmentAsking({"ب"}, {"ب", "ب", "ت"})};
    // 616 is 610 raised by 1 percent for level id 1, which gives 616.1, and then cut to a whole
    // number.
    EXPECT_EQ(XMLLevel::calcLetterMaxScore(letter), 616);
    // Booster stones are left out; a segment time of its own replaces the level's.
    letter.Segments[0].Stones.push_back(segmentAsking({}, {"BoosterFrost"}).Stones[0]);
    EXPECT_EQ(XMLLevel::calcLetterMaxScore(letter), 616);
    letter.Segments[0].SegmentTime = 12;
    // Two seconds more lift the base from 610 to 630. With the 1 percent that is 636.3, cut to 636
    // by the cast.
    EXPECT_EQ(XMLLevel::calcLetterMaxScore(letter), static_cast<int>(630.f + 630.f * 0.01f));
}

TEST(XMLLevelTest, ReadsTheDocumentIntoTheLevel) {
    Level templete;
    templete.ActiveTintColor = {0.5f, 0.5f, 0.5f, 1};
    templete.StoneLetterMainOutlineColorSelected = {1, 0, 0, 1};
    // Unknown names no field and must not cause a refusal. The root has no SegmentTime, so the
    // level's 10 below is the default, while the segment keeps its own 7.
    const std::string xml =
        doc("monsterInputType='SoundWord' HideCallout='2' ShuffleSegment='1' StoneType='2' LettersGroup='3' "
            "LevelTemplete='Other' Unknown='x'",
            "<Segment spawnIds='4,5' SegmentTime='7'><Stones><string spawnId='1,2' speed='150' loop='true' "
            "chanceToShow='30'>ق</string><Stone>ط</Stone><string>ط</string></Stones>"
            "<MonsterRequiredLetters><string>ق</string><string>ط</string></MonsterRequiredLetters>"
            "</Segment>");
    auto r = readDoc(xml, 5, &templete);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.level.levelId, 5);
    EXPECT_EQ(r.level.monsterInputType, MonsterInputType::SoundWord);
    EXPECT_EQ(r.level.hideCallout, 2);
    EXPECT_TRUE(r.level.shuffleSegment);
    EXPECT_EQ(r.level.StoneType, 2);
    EXPECT_EQ(r.level.lettersGroup, 3);
    EXPECT_EQ(r.level.SegmentTime, 10);
    // The document names no colours, so these can only have come from the templete passed in.
    EXPECT_EQ(r.level.ActiveTintColor, templete.ActiveTintColor);
    EXPECT_EQ(r.level.StoneLetterMainOutlineColorSelected, templete.StoneLetterMainOutlineColorSelected);
    // An ASSERT, because the lines below index into the list; the same goes for the stones.
    ASSERT_EQ(r.level.Segments.size(), 1u);
    Segment& s = r.level.Segments[0];
    EXPECT_EQ(s.SpawnIds, "4,5");
    EXPECT_EQ(s.SegmentTime, 7);
    ASSERT_EQ(s.Stones.size(), 2u) << "an element named Stone is no stone";
    EXPECT_EQ(s.Stones[0].spawnIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(s.Stones[0].speed, 150);
    EXPECT_TRUE(s.Stones[0].loop);
    EXPECT_EQ(s.Stones[0].chanceToShow, 30);
    EXPECT_FALSE(s.Stones[1].spawnId.has_value());
    EXPECT_EQ(s.MonsterRequiredLetters, (std::vector<std::string>{"ق", "ط"}));
    EXPECT_TRUE(Log::contains("LoadLeveldoc"));
}

TEST(XMLLevelTest, LevelTimeFallsBackToTenSeconds) {
    // A missing, a zero and a negative time all give the same default, and none of them is a
    // reason to refuse.
    for (const char* attr : {"", "SegmentTime='0'", "SegmentTime='-4'"}) {
        auto r = readDoc(doc(attr, kOneSegment));
        ASSERT_TRUE(r.ok) << attr;
        EXPECT_EQ(r.level.SegmentTime, 10) << attr;
        EXPECT_EQ(r.level.monsterInputType, MonsterInputType::Letter);
    }
    // 15.5 has an exact float form, so comparing with EXPECT_EQ is sound here.
    EXPECT_EQ(readDoc(doc("SegmentTime='15.5'", kOneSegment)).level.SegmentTime, 15.5f);
}

TEST(XMLLevelTest, CollectableMonsterIsLoadedOnlyForAnExactTypeName) {
    std::vector<std::string> asked;
    GameContext game;
    // The hook records each path it is asked for, so the test can also prove which names never got
    // as far as a lookup.
    game.loadMonsterAsset = [&](const std::string& path) {
        asked.push_back(path);
        // Only whether a monster came back matters here; any object stands in for the asset.
        auto owner = std::make_shared<int>(1);
        // This shared_ptr constructor shares ownership of the int and merely points elsewhere, so
        // releasing it deletes the int and runs no Monster destructor.
        return path.ends_with("Magnet")
                   ? std::shared_ptr<Monster>(owner, reinterpret_cast<Monster*>(owner.get()))
                   : nullptr;
    };
    EXPECT_NE(readDoc(doc("CollectableMonster='Magnet'", kOneSegment)).level.CollectableMonster, nullptr);
    EXPECT_EQ(readDoc(doc("CollectableMonster='magnet'", kOneSegment)).level.CollectableMonster, nullptr);
    EXPECT_EQ(readDoc(doc("CollectableMonster=''", kOneSegment)).level.CollectableMonster, nullptr);
    EXPECT_EQ(readDoc(doc("CollectableMonster='Knight'", kOneSegment)).level.CollectableMonster, nullptr);
    // Two lookups for four documents: the wrong case and the empty name are turned away before the
    // loader is called.
    EXPECT_EQ(asked, (std::vector<std::string>{"Gameplay/Monsters/Magnet", "Gameplay/Monsters/Knight"}));
    // What awards nothing says so, except the level that names none.
    EXPECT_TRUE(platform::Log::contains("Collectable monster is missing - 'Gameplay/Monsters/Knight'"));
    EXPECT_TRUE(platform::Log::contains("Collectable monster is unknown - 'magnet'"));
    // Without this the lines logged above would make the check for silence fail.
    platform::Log::clear();
    EXPECT_EQ(readDoc(doc("CollectableMonster='none'", kOneSegment)).level.CollectableMonster, nullptr);
    EXPECT_FALSE(platform::Log::contains("Collectable monster"));
}

TEST(XMLLevelTest, RefusedDocumentsLogOneLineAndLeaveTheLevelAlone) {
    const std::string noRequest = "<Segment><Stones><string>ب</string></Stones></Segment>";
    std::string six;
    for (int i = 0; i < 6; ++i)
        six += kOneSegment;
    // Each pair is a document and words its log line must contain, so a document refused for some
    // other reason fails the test too.
    const std::pair<std::string, std::string> cases[] = {
        {"<XMLLevel><Segments>", "malformed"},
        {"<Level><Segments>" + kOneSegment + "</Segments></Level>", "XMLLevel"},
        {doc("monsterInputType='Letters'", kOneSegment), "Letters"},
        {doc("SegmentTime='1,5'", kOneSegment), "SegmentTime"},
        {doc("", ""), "0 segments"},
        {"<XMLLevel/>", "0 segments"},
        {doc("", six), "6 segments"},
        {doc("", kOneSegment + noRequest), "segment 2 asks for nothing"},
        // Levels no child can win: no segment can be won in a thousandth of a second, nor one whose
        // asked letter no stone carries.
        {doc("SegmentTime='0.001'", kOneSegment), "segment 1: lasts 0.001 s; a segment needs 5 s"},
        {doc("", kOneSegment + "<Segment SegmentTime='2'>" + kOneSegment.substr(9)), "segment 2: lasts 2 s"},
        {doc("", "<Segment><Stones><string>ت</string></Stones><MonsterRequiredLetters><string>ب</string>"
                 "</MonsterRequiredLetters></Segment>"),
         "segment 1: asks for ب 1 time(s) but only 0 stone(s)"},
        {doc("monsterInputType='Word'",
             "<Segment><Stones><string>ب</string></Stones><MonsterRequiredLetters>"
             "<string>ب</string><string>ب</string></MonsterRequiredLetters></Segment>"),
         "asks for ب 2 time(s) but only 1"},
    };
    for (const auto& [xml, why] : cases) {
        Log::clear();
        Level level;
        // A mark to recognise the level by. The call below passes id 3, so a reader that filled in
        // the level before accepting the document would leave 3 here instead of 77.
        level.levelId = 77;
        XMLLevel reader;
        EXPECT_FALSE(reader.SerializeLevelFromXML(3, "Gameplay/Levels/level2", xml, level, nullptr)) << xml;
        EXPECT_TRUE(reader.failed());
        EXPECT_EQ(level.levelId, 77);
        EXPECT_TRUE(level.Segments.empty());
        // Exactly one line: a refusal must not be logged twice, and the checks below read the
        // first entry.
        ASSERT_EQ(Log::lines().size(), 1u) << xml;
        EXPECT_NE(Log::lines()[0].text.find("Gameplay/Levels/level2"), std::string::npos)
            << Log::lines()[0].text;
        EXPECT_NE(Log::lines()[0].text.find(why), std::string::npos) << Log::lines()[0].text;
    }
}

TEST(XMLLevelTest, NumbersPlayCannotUseRefuseTheDocumentAtTheirPosition) {
    // The string tag is left open so that a case can add its attribute before rest closes it. This
    // text is 37 characters long and starts at column 22, which puts the added attribute at column
    // 59.
    const std::string stone = "<Segment><Stones><string spawnId='1' ";
    const std::string rest = ">ب</string></Stones><MonsterRequiredLetters><string>ب</string>"
                             "</MonsterRequiredLetters></Segment>";
    // Each case: the document, and the line:column of the number refused.
    const std::pair<std::string, std::string> cases[] = {
        {doc("SegmentTime='2.2e8'", kOneSegment), "doc:1:11:"},
        {doc("SegmentTime='INF'", kOneSegment), "doc:1:11:"},
        {doc("SegmentTime='NaN'", kOneSegment), "doc:1:11:"},
        {doc("", "<Segment SegmentTime='4.3e7'/>"), "doc:1:31:"},
        {doc("", stone + "delayIn='1e9'" + rest), "doc:1:59:"},
        {doc("", stone + "\n hideAfter='INF'" + rest), "doc:2:2:"},
        {doc("", stone + "hideAfterBlinks='2000000000'" + rest), "doc:1:59:"},
        {doc("", stone + "chanceToShow='NaN'" + rest), "doc:1:59:"},
    };
    for (const auto& [xml, at] : cases) {
        Log::clear();
        XMLLevel reader;
        Level level;
        // The text is checked through error(), which has to begin with the position, so a message
        // that only mentions it further on does not pass.
        EXPECT_FALSE(reader.SerializeLevelFromXML(1, "doc", xml, level, nullptr)) << xml;
        EXPECT_TRUE(reader.error().starts_with(at)) << reader.error();
        EXPECT_NE(reader.error().find("outside what play can use"), std::string::npos) << reader.error();
    }
    // Zero and negative times still mean "the default".
    for (const char* time : {"0", "-5", "-INF"})
        EXPECT_TRUE(readDoc(doc(std::string("SegmentTime='") + time + "'", kOneSegment)).ok) << time;
}

TEST(XMLLevelTest, AHugeValueIsQuotedShortInTheRefusal) {
    const std::string huge(10 * 1024 * 1024, '7');
    // Two ways to be refused: the first value is no number because of the x, the second is digits
    // alone but far beyond the range of a double. Both messages have to shorten the ten million
    // characters they quote.
    for (const std::string& value : {huge + "x", "1" + huge}) {
        Log::clear();
        EXPECT_FALSE(readDoc(doc("SegmentTime='" + value + "'", kOneSegment)).ok);
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_LT(Log::lines()[0].text.size(), 500u);
        EXPECT_NE(Log::lines()[0].text.find("SegmentTime"), std::string::npos);
    }
}

TEST(XMLLevelTest, MaxScoreOfTheLongestTimesAndLevelIdsFitsAnInt) {
    Level level;
    level.levelId = 2147483647;
    level.SegmentTime = 1e30f;
    // These levels skip the reader, which would refuse such times. 3e38 is close to the largest
    // float, so adding two of them already gives infinity, and turning that into an int without a
    // limit is undefined in C++. A negative score would betray an overflow.
    for (int i = 0; i < Level::kMaxSegments; ++i)
        level.Segments.push_back(segmentAsking({"ب"}, {"ب"}, 3e38f));
    EXPECT_GE(XMLLevel::calcLetterMaxScore(level), 0);
    level.monsterInputType = MonsterInputType::Word;
    EXPECT_GE(XMLLevel::calcWordMaxScore(level), 0);
}

TEST(XMLLevelTest, MaxScoreLineIsAppendedPerLevel) {
    // The string is static and grows with each level read, so lines from earlier reads must go
    // before the whole text can be compared.
    XMLLevel::LevelMaxScore.clear();
    Level level;
    XMLLevel reader;
    ASSERT_TRUE(reader.SerializeLevelFromXML(1, "a/b", doc("SegmentTime='10'", kOneSegment), level, nullptr));
    // 100 + 100 + 100 + a single asked stone 100 = 400, times 1.01.
    EXPECT_EQ(XMLLevel::LevelMaxScore, "Level: 1,  FileName: a/b,  Max Points: 404\n");
}

TEST(XMLLevelTest, EveryShippedLevelReadsAndSavesBackTheSameDocument) {
    platform::Resources::setRoot(ALIFBA_ASSETS_DIR);
    const int shipped = LevelFiles::find(ALIFBA_ASSETS_DIR).count;
    // With a count of zero the loop below would check nothing and the test would still pass.
    ASSERT_GT(shipped, 0);
    for (int i = 0; i < shipped; ++i) {
        const std::string path = "Gameplay/Levels/level" + std::to_string(i);
        auto text = platform::Resources::loadText(path);
        ASSERT_TRUE(text) << path;
        XMLLevel record;
        // This reads the raw document into a record, without the checks that decide whether a
        // level can be played; those come with SerializeLevelFromXML at the end of the loop.
        auto error = platform::xml::read(*text, path, XMLLevel::kRoot, record);
        ASSERT_FALSE(error) << error->text();
        const std::string saved = platform::xml::write(record, XMLLevel::kRoot);

        // Both texts are parsed again by pugixml, so layout and number formatting may differ as
        // long as the trees match.
        pugi::xml_document original, written;
        ASSERT_TRUE(original.load_string(text->c_str()));
        ASSERT_TRUE(written.load_string(saved.c_str()));
        expectSameTree(original.document_element(), written.document_element(), path);

        Level level;
        XMLLevel reader;
        // File names count from 0 and level ids from 1, so level0 is read as level 1.
        EXPECT_TRUE(reader.SerializeLevelFromXML(i + 1, path, *text, level, nullptr)) << reader.error();
    }
}

// A document nested far past any level is refused with a line, however deep it goes: neither the
// reader nor the bounds walk may follow it down by recursion (about 8,000 elements overflowed them).
TEST(XMLLevelTest, ADeeplyNestedDocumentIsRefusedWithoutRecursion) {
    // Every tag is closed again, so the document is well formed and its depth is what remains to
    // refuse.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    for (int i = 0; i < 100000; ++i)
        deep += "</a>";
    // The first segment is a playable one, which keeps the refusal from being about a level with
    // no segments.
    const std::string xml = doc("", kOneSegment + "<Segment>" + deep + "</Segment>");
    Log::clear();
    EXPECT_FALSE(readDoc(xml).ok);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].text.find("nested more than"), std::string::npos) << Log::lines()[0].text;
    // The bounds walk, which reads every element, goes down the same document in a loop.
    EXPECT_FALSE(LevelBounds::check(xml, "doc"));
    // The bad time comes after the deep part, as its sibling. The walk has to climb back up
    // through 100,000 elements and go on to find it, so stopping early at some depth would miss
    // the error.
    const std::string outOfBounds = "<XMLLevel>" + deep + "<Segment SegmentTime='1e9'/></XMLLevel>";
    const auto error = LevelBounds::check(outOfBounds, "doc");
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("SegmentTime"), std::string::npos);
}

// A level's letter group is stored when it is won and must come back through an export, so the reader
// refuses one the stored progress cannot hold.
TEST(XMLLevelTest, ALetterGroupTheStoreCannotHoldIsRefused) {
    EXPECT_TRUE(readDoc(doc("LettersGroup='6'", kOneSegment)).ok);
    // One value just below zero, one far too large and one closer to the limit. With 6 accepted
    // and 10001 refused, the largest group allowed lies somewhere from 6 to 10000.
    for (const char* group : {"1000000000", "-1", "10001"}) {
        // Cleared for each value, so the line found below belongs to this document and not to the
        // one before.
        Log::clear();
        EXPECT_FALSE(readDoc(doc(std::string("LettersGroup='") + group + "'", kOneSegment)).ok) << group;
        EXPECT_TRUE(Log::contains("LettersGroup")) << group;
    }
}
