#include "content/RTL.h"
#include "content/XMLLetters.h"
#include "platform/Text.h"
#include "support/ScratchDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <utf8proc.h>
#include <vector>

// The shipped letter table's joining against FriBidi's (Debian's libfribidi-bin), an independent
// implementation of Arabic joining, over the stems of Debian's Arabic hunspell dictionary and a few
// phrases. Two differences draw the same and are allowed: FriBidi writes a letter that joins neither
// side as its isolated presentation form where the shaper keeps the plain letter, and it leaves a
// placeholder (U+FEFF) beside a lam-alef ligature. The same words vocalised must join as they do bare.

using platform::text::hexCodePoints;
using platform::text::toUtf32;
using platform::text::toUtf8;

namespace {

const char* kDictionary = "/usr/share/hunspell/ar.dic";
const char* kAffixes = "/usr/share/hunspell/ar.aff";
constexpr std::size_t kWords = 6000;

// Vocalised words and phrases; FriBidi does not see a lam-alef through a haraka, so it is given them
// bare: harakat never change how the letters join.
const char* kVocalised[] = {
    "لَا", "سَلَامٌ", "فَلَا", "إِلَّا", "لِأَبِي", "كِلَا", "أَلَا", "الْإِسْلَامُ", "لَآلِئُ", "مَلَّاحٌ", "عَلَامَةٌ", "صَلَاةٌ",
};

// Phrases with spaces and hamza, beside the dictionary's single words.
const char* kPhrases[] = {
    "قلم أحمر", "شيء جميل", "بطء شديد",  "عبء ثقيل", "ملء اليد", "هم يتساءلون", "سماء زرقاء", "جاء الولد",
    "لا إله",   "كل شيء",   "باب البيت", "أسد وفيل", "ماء بارد", "هذا جزء منه", "رأى القمر",  "سأل سؤالا",
};

bool isDiacritic(char32_t c) {
    return RTL::punctuation.find(static_cast<char16_t>(c)) != std::u16string_view::npos;
}

std::string bare(const std::string& text) {
    std::u32string letters = toUtf32(text);
    std::erase_if(letters, isDiacritic);
    return toUtf8(letters);
}

// A word fully vocalised by rote: a fatha after every letter, a shadda and a fatha after a lam.
std::string vocalised(const std::string& word) {
    std::u32string out;
    for (char32_t c : toUtf32(word)) {
        out.push_back(c);
        if (c == RTL::connector || !RTL::letters->count(static_cast<char16_t>(c))) continue;
        if (c == U'\u0644') out.push_back(U'\u0651');
        out.push_back(U'\u064E');
    }
    return toUtf8(out);
}
bool isLamAlef(char32_t c) {
    return c >= 0xFEF5 && c <= 0xFEFC;
}

// The value of the "SET" line of the affix file: the dictionary's encoding.
std::string encodingOf(const char* affixes) {
    std::ifstream in(affixes);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("SET", 0) == 0) {
            std::istringstream fields(line.substr(3));
            std::string value;
            fields >> value;
            return value;
        }
    return {};
}

// Every stem (the part before "/", without expanding affixes) that the table can shape: made only of
// its letters, the diacritics and the joining stroke. Each stem once, in dictionary order.
std::vector<std::string> stems(const char* dictionary) {
    std::ifstream in(dictionary);
    std::vector<std::string> out;
    std::set<std::u32string> seen;
    std::string line;
    std::getline(in, line); // the word count
    while (std::getline(in, line)) {
        const std::string stem = line.substr(0, line.find_first_of("/\t\r "));
        const std::u32string text = toUtf32(stem);
        const bool shapeable = !text.empty() && std::all_of(text.begin(), text.end(), [](char32_t c) {
            return RTL::letters->count(static_cast<char16_t>(c)) || isDiacritic(c) || c == RTL::connector;
        });
        if (shapeable && seen.insert(text).second) out.push_back(stem);
    }
    return out;
}

std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

// FriBidi's shaping of each line, in logical order again: the lines are all right to left, so the
// visual string is the logical one backwards. Diacritics are dropped (FriBidi moves them behind
// their letter when it reorders) and so is the joining stroke, which the shaper removes.
std::vector<std::u32string> fribidi(const std::vector<std::string>& lines, const ScratchDir& dir) {
    {
        std::ofstream in(dir.file("in.txt"));
        for (const std::string& line : lines)
            in << line << '\n';
    }
    const std::string command = "fribidi --nopad --nobreak --rtl " + quoted(dir.file("in.txt")) + " > " +
                                quoted(dir.file("out.txt")) + " 2> " + quoted(dir.file("err.txt"));
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream out(dir.file("out.txt"));
    std::vector<std::u32string> shaped;
    for (std::string line; std::getline(out, line);) {
        std::u32string text = toUtf32(line);
        std::reverse(text.begin(), text.end());
        std::erase_if(text, [](char32_t c) { return isDiacritic(c) || c == RTL::connector; });
        shaped.push_back(std::move(text));
    }
    return shaped;
}

// The placeholder goes where it stands beside a lam-alef ligature.
void dropLamAlefPlaceholders(std::u32string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool besideLamAlef =
            (i > 0 && isLamAlef(text[i - 1])) || (i + 1 < text.size() && isLamAlef(text[i + 1]));
        if (text[i] != 0xFEFF || !besideLamAlef) out.push_back(text[i]);
    }
    text = std::move(out);
}

// An isolated presentation form and the plain letter it shows are drawn alike.
bool sameGlyph(char32_t ours, char32_t theirs) {
    if (ours == theirs) return true;
    const auto* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(theirs));
    if (property->decomp_type != UTF8PROC_DECOMP_TYPE_ISOLATED) return false;
    const std::string form = toUtf8(std::u32string(1, theirs));
    utf8proc_uint8_t* letter = utf8proc_NFKC(reinterpret_cast<const utf8proc_uint8_t*>(form.c_str()));
    const bool same = toUtf32(reinterpret_cast<const char*>(letter)) == std::u32string(1, ours);
    std::free(letter);
    return same;
}

bool agree(std::u32string ours, std::u32string theirs) {
    std::erase_if(ours, isDiacritic);
    dropLamAlefPlaceholders(theirs);
    return ours.size() == theirs.size() && std::equal(ours.begin(), ours.end(), theirs.begin(), sameGlyph);
}

class FriBidiJoining : public ::testing::Test {
protected:
    // How many of `ours` the shaper joins otherwise than FriBidi joins the matching line of `theirs`;
    // the first few are told.
    int differences(const std::vector<std::string>& ours, const std::vector<std::string>& theirs) {
        ScratchDir dir;
        const std::vector<std::u32string> shaped = fribidi(theirs, dir);
        EXPECT_EQ(shaped.size(), theirs.size()) << "fribidi shaped every line";
        if (shaped.size() != theirs.size()) return -1;
        int count = 0;
        for (std::size_t i = 0; i < ours.size(); ++i) {
            const std::u32string mine = toUtf32(RTL::Fix(std::string_view(ours[i])));
            if (agree(mine, shaped[i])) continue;
            if (++count <= 20)
                ADD_FAILURE() << ours[i] << " (" << hexCodePoints(ours[i]) << "): the shaper gives "
                              << hexCodePoints(toUtf8(mine)) << ", FriBidi "
                              << hexCodePoints(toUtf8(shaped[i]));
        }
        return count;
    }

    void SetUp() override {
        RTL::Reset();
        ASSERT_TRUE(XMLLetters::Load());
    }
    void TearDown() override { RTL::Reset(); }
};

} // namespace

TEST_F(FriBidiJoining, TheShippedTableJoinsDictionaryWordsAndPhrasesAsFriBidiDoesVocalisedOrNot) {
    ASSERT_TRUE(std::filesystem::exists(kDictionary) && std::filesystem::exists(kAffixes))
        << kDictionary << " is missing: scripts/deps.sh installs hunspell-ar";
    ASSERT_EQ(encodingOf(kAffixes), "UTF-8") << "the dictionary is read as UTF-8";
    ASSERT_EQ(std::system("fribidi --version > /dev/null 2>&1"), 0)
        << "fribidi is missing: scripts/deps.sh installs libfribidi-bin";

    // An even spread over the whole dictionary, then the phrases.
    const std::vector<std::string> all = stems(kDictionary);
    ASSERT_GT(all.size(), kWords) << "the dictionary has fewer words than expected";
    std::vector<std::string> lines;
    const std::size_t stride = all.size() / kWords;
    for (std::size_t i = 0; i < all.size() && lines.size() < kWords; i += stride)
        lines.push_back(all[i]);
    lines.insert(lines.end(), std::begin(kPhrases), std::end(kPhrases));

    EXPECT_EQ(differences(lines, lines), 0) << "of " << lines.size() << " words and phrases";

    // The same words vocalised, and the vocalised words: shaped as FriBidi shapes them bare.
    std::vector<std::string> vocal, bareLines;
    for (const std::string& line : lines)
        vocal.push_back(vocalised(line));
    vocal.insert(vocal.end(), std::begin(kVocalised), std::end(kVocalised));
    for (const std::string& line : vocal)
        bareLines.push_back(bare(line));
    EXPECT_EQ(differences(vocal, bareLines), 0) << "of " << vocal.size() << " vocalised words and phrases";
}
