/*
 * Checks reading XML into plain structs and writing them back. A struct lists its attributes,
 * elements and text once in fields(), and both xml::read and xml::write work from that list. The
 * tests cover a full document, the difference between an absent and an empty list, errors with
 * their position, the exact written form, and a round trip. Reading goes through readDoc(), which
 * yields an error or nothing, so a false result means success.
 */
#include "platform/Xml.h"

#include <gtest/gtest.h>

namespace xml = platform::xml;

namespace {

enum class Kind { Letter, Word };
// The unnamed parameter is there for its type alone: it ties this table to Kind. The order of the
// entries is also the order in which an error message lists the accepted names.
constexpr std::array<xml::EnumName<Kind>, 2> xmlEnumNames(Kind) {
    return {{{Kind::Letter, "Letter"}, {Kind::Word, "Word"}}};
}

// Shaped like the game's documents: attributes, text items, list elements with item elements.
struct Item {
    std::string id;
    float speed = 0;
    bool loop = false;
    std::string value;
    // The visitor decides whether the members are filled or written, so they are passed as plain
    // lvalues. Names and their order here are the document format: renaming one breaks existing
    // documents, and reordering changes the written output.
    template <class V> void fields(V& v) {
        v.attr("id", id);
        v.attr("speed", speed);
        v.attr("loop", loop);
        v.text(value);
    }
    bool operator==(const Item&) const = default;
};

struct Pair {
    std::string from;
    std::string to;
    template <class V> void fields(V& v) {
        v.elem("from", from);
        v.elem("to", to);
    }
    bool operator==(const Pair&) const = default;
};

struct Group {
    std::string name;
    int count = 0;
    // Optional, so that a missing element (none) and an element without items (an empty vector)
    // stay apart. The plain vector numbers cannot show that difference.
    std::optional<std::vector<Item>> items;
    std::optional<std::vector<std::string>> words;
    std::vector<int> numbers;
    template <class V> void fields(V& v) {
        v.attr("name", name);
        v.elem("Items", items, "string");
        v.elem("Words", words, "string");
        v.elem("Numbers", numbers, "n");
        // Declared after the elements on purpose for the test: count still has to land in the
        // start tag, as the expected output of the writing test shows.
        v.attr("count", count);
    }
    bool operator==(const Group&) const = default;
};

struct Doc {
    Kind kind{};
    std::optional<int> limit;
    double ratio = 0;
    std::string title;
    Pair pair;
    std::optional<Pair> extra;
    std::optional<std::vector<Group>> groups;
    std::vector<Pair> pairs;
    template <class V> void fields(V& v) {
        v.attr("kind", kind);
        v.attr("limit", limit);
        v.attr("ratio", ratio);
        v.elem("Title", title);
        v.elem("Pair", pair);
        v.elem("Extra", extra);
        v.elem("Groups", groups, "Group");
        // The element name has to match the documents letter by letter, so the tests use this same
        // spelling.
        v.elem("reaplace", pairs, "letter");
    }
    bool operator==(const Doc&) const = default;
};

// Mixes valid data with things the reader has to pass over: an unknown attribute, stray elements,
// a Group outside its list, an item with another name and a second Groups list.
const char* const kFull = R"(<?xml version="1.0" encoding="utf-8"?>
<Doc xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" kind="Word" limit="-3" ratio=" 0.25 " unknown="x">
  <Title>A &amp; B <!-- note --> C<![CDATA[ <D> ]]></Title>
  <Pair><from>لا</from><to>ﻻ</to><junk/></Pair>
  <Other><Group name="not mine"/></Other>
  <Groups>
    <Group name="first" count="2">
      <Items>
        <string id="a" speed="1.5" loop="true">ب</string>
        <Stone id="ignored">x</Stone>
        <string id="b" loop="0"> </string>
      </Items>
      <Words/>
      <Numbers><n>1</n><n> 2 </n></Numbers>
    </Group>
    <Group/>
  </Groups>
  <Groups><Group name="second list is not read"/></Groups>
</Doc>
)";

std::optional<xml::XmlError> readDoc(std::string_view bytes, Doc& out) {
    return xml::read(bytes, "levels/test", "Doc", out);
}

} // namespace

TEST(Xml, ReadsAttributesElementsTextsAndLists) {
    Doc d;
    const auto error = readDoc(kFull, d);
    ASSERT_FALSE(error) << error->text();
    EXPECT_EQ(d.kind, Kind::Word);
    EXPECT_EQ(d.limit, -3);
    EXPECT_EQ(d.ratio, 0.25);
    // The text is joined from its pieces: "A & B " before the comment, " C" after it, and " <D> "
    // from the CDATA section, whose markup is taken literally. Blanks at the end are kept.
    EXPECT_EQ(d.title, "A & B  C <D> ");
    // The second text is a single presentation form, and it comes through unchanged rather than
    // being split into two letters.
    EXPECT_EQ(d.pair, (Pair{"لا", "ﻻ"}));
    EXPECT_FALSE(d.extra);
    ASSERT_TRUE(d.groups);
    ASSERT_EQ(d.groups->size(), 2u);

    const Group& g = (*d.groups)[0];
    EXPECT_EQ(g.name, "first");
    EXPECT_EQ(g.count, 2);
    ASSERT_TRUE(g.items);
    // The Stone element between the two items is skipped. The second item has no speed and keeps
    // 0, and its text of one blank is not trimmed.
    EXPECT_EQ(*g.items, (std::vector<Item>{{"a", 1.5f, true, "ب"}, {"b", 0, false, " "}}));
    ASSERT_TRUE(g.words);
    EXPECT_TRUE(g.words->empty());
    EXPECT_EQ(g.numbers, (std::vector<int>{1, 2}));

    EXPECT_EQ((*d.groups)[1], Group{}); // every absent field stays zero, empty or none
    EXPECT_FALSE((*d.groups)[1].items);
}

TEST(Xml, AbsentListIsNoneEmptyListIsEmpty) {
    Doc absent, empty;
    ASSERT_FALSE(readDoc("<Doc/>", absent));
    ASSERT_FALSE(readDoc("<Doc><Groups/><reaplace></reaplace></Doc>", empty));
    EXPECT_EQ(absent, Doc{});
    EXPECT_FALSE(absent.groups);
    ASSERT_TRUE(empty.groups);
    EXPECT_TRUE(empty.groups->empty());
    EXPECT_TRUE(empty.pairs.empty());
}

// A bad value fails the whole read: a level with a mistyped speed is refused, not half loaded.
TEST(Xml, BadValueNamesFieldDocumentAndPosition) {
    struct Case {
        const char* doc;
        const char* message;
        int line, column;
    };
    const Case cases[] = {
        {R"(<Doc kind="word"/>)", R"(attribute "kind" of <Doc>: "word" is not one of Letter, Word)", 1, 1},
        {R"(<Doc limit="1.5"/>)", R"("1.5" is not an integer)", 1, 1},
        {R"(<Doc ratio="1,5"/>)", R"(attribute "ratio" of <Doc>: "1,5" is not a number)", 1, 1},
        {"<Doc>\n <Groups>\n  <Group count=\"x\"/>\n </Groups>\n</Doc>", R"(attribute "count" of <Group>)", 3,
         3},
        {"<Doc><Groups><Group><Items>\n\t<string loop=\"yes\"/></Items></Group></Groups></Doc>",
         R"(attribute "loop" of <string>: "yes" is not a boolean)", 2, 2},
        {"<Doc><Groups><Group><Numbers><n>1</n>\n<n>ب٢</n></Numbers></Group></Groups></Doc>",
         R"(text of <n>: "ب٢" is not an integer)", 2, 4},
        {"<Doc><Groups><Group><Numbers><n/></Numbers></Group></Groups></Doc>", R"(text of <n>: "")", 1, 30},
        // Columns count characters: three Arabic letters are three columns, not six bytes.
        {R"(<Doc><Title>ببب</Title><Groups><Group count="z"/></Groups></Doc>)", R"("z")", 1, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        Doc d;
        // A marker to show that a failed read leaves the target alone. The last case is the
        // sharpest: its Title is valid and comes before the bad count, yet must not show up in d.
        d.title = "untouched";
        const auto error = readDoc(c.doc, d);
        ASSERT_TRUE(error);
        EXPECT_NE(error->message.find(c.message), std::string::npos) << error->message;
        EXPECT_EQ(error->document, "levels/test");
        EXPECT_EQ(error->line, c.line) << error->text();
        EXPECT_EQ(error->column, c.column) << error->text();
        EXPECT_EQ(d.title, "untouched");
    }
}

TEST(Xml, MalformedOrForeignDocumentGivesPosition) {
    struct Case {
        std::string doc;
        const char* message;
        int line, column;
    };
    // For malformed input the position is where parsing stopped: "  </Pairs>" gives column 5, the
    // name after "</". A byte order mark takes up no column, so the root after it is still at 1. A
    // prefixed or namespaced root is refused even if its local name is Doc.
    const Case cases[] = {
        {"<Doc>\n  <Pair>\n  </Pairs>\n</Doc>", "malformed XML: Start-end tags mismatch", 3, 5},
        {"<Doc>\n<Title>ب</Title><Pair from=\"x>\n</Doc>", "malformed XML", 2, 29},
        {"", "malformed XML: No document element found", 1, 1},
        {"<?xml version=\"1.0\"?>\n<Other/>", "root element is <Other>, expected <Doc>", 2, 1},
        {"\xEF\xBB\xBF<Other/>", "root element is <Other>", 1, 1},
        {"<x:Doc xmlns:x=\"urn:a\"/>", "root element is <x:Doc>", 1, 1},
        {"<Doc xmlns=\"urn:a\"/>", "is in the namespace \"urn:a\", expected none", 1, 1},
        {std::string("<Doc>\0</Doc>", 12), "malformed XML", 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.doc));
        Doc d;
        const auto error = readDoc(c.doc, d);
        ASSERT_TRUE(error);
        EXPECT_NE(error->message.find(c.message), std::string::npos) << error->message;
        EXPECT_EQ(error->line, c.line) << error->text();
        EXPECT_EQ(error->column, c.column) << error->text();
        // Searching backwards from position 0 can match at the very start alone, so this tests
        // that the text begins with document and line.
        EXPECT_EQ(error->text().rfind("levels/test:" + std::to_string(c.line) + ":", 0), 0u) << error->text();
    }
}

TEST(Xml, WritesTheDocumentsOwnShape) {
    Group g;
    g.name = "a";
    g.items = std::vector<Item>{{"s1", 2.5f, true, "ب"}};
    g.numbers = {7};
    const std::string out = xml::write(g, "Group");
    // No Words element appears because the optional is none, while count is written although it is
    // 0.
    EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                   "<Group name=\"a\" count=\"0\">\n"
                   "  <Items>\n"
                   "    <string id=\"s1\" speed=\"2.5\" loop=\"true\">ب</string>\n"
                   "  </Items>\n"
                   "  <Numbers>\n"
                   "    <n>7</n>\n"
                   "  </Numbers>\n"
                   "</Group>\n");
}

TEST(Xml, WrittenDocumentReadsBackEqual) {
    Doc fromFile;
    ASSERT_FALSE(readDoc(kFull, fromFile));

    // Values that a careless writer would lose: markup characters, blanks at the ends, line breaks
    // in attributes, an empty list next to an absent one, floats that need every digit.
    Doc built;
    built.kind = Kind::Word;
    built.limit = 0;
    built.ratio = 0.1;
    built.title = "  <a href=\"x\">&amp;</a> 'q'\n\ttab  ";
    built.pair = {"\u0644\u0627", ""};
    // An Extra that is there with empty members has to differ from no Extra after reading back;
    // the same goes for the limit of 0 above.
    built.extra = Pair{};
    // A parser turns a raw line break or tab in an attribute into a blank, so the writer has to
    // escape them for the first name to survive. Empty words still need their own element, or the
    // list would come back shorter.
    built.groups = std::vector<Group>{
        {"\"quoted\" & <tag>\n\tnext", -1, std::vector<Item>{}, std::nullopt, {}},
        {"",
         1,
         std::nullopt,
         std::vector<std::string>{" ", "", "\U0001F600"},
         {std::numeric_limits<int>::min(), 0}},
        {"f", 0, std::vector<Item>{{"", 1.f / 3.f, true, " x "}, {"b", 1e-7f, false, ""}}, {}, {}},
    };
    built.pairs = {{"a", "b"}, {"", ""}};

    const Doc empty;
    const Doc* const originals[] = {&fromFile, &built, &empty};
    for (const Doc* original : originals) {
        const std::string saved = xml::write(*original, "Doc");
        Doc again;
        const auto error = readDoc(saved, again);
        ASSERT_FALSE(error) << error->text() << "\n" << saved;
        EXPECT_EQ(again, *original) << saved;
        // Writing the result again has to give the same bytes, so loading and saving a document
        // twice does not change it further.
        EXPECT_EQ(xml::write(again, "Doc"), saved);
    }
}
