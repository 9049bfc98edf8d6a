/*
 * Compares the couples with the letters registered through taught(), in both directions: each
 * couple against the teaching, then each taught letter against the couples. All taught() calls
 * must come before check(). The problems are cleared at the start of a check but the taught
 * letters are kept, so it can be run again.
 */
#include "tools/MemoryCheck.h"

#include "minigames/MemoryGameCouple.h"
#include "platform/Text.h"

#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

// Keeps the lowest group, and on a tie the level named first: a letter taught in group 3 and then
// in 2 ends as 2. The letter is stored as given while check() looks couples up by baseLetter, so
// pass the base form.
void MemoryCheck::taught(const std::string& letter, int group, const std::string& where) {
    if (group < 1 || group > MemoryGameCouple::kGroups || letter.empty()) return;
    auto [it, added] = mTaught.emplace(letter, Teacher{group, where});
    if (!added && group < it->second.group) it->second = Teacher{group, where};
}

// Decomposition splits أ (U+0623) into alef U+0627 and a hamza mark U+0654, and the first code
// point is the base.
std::string MemoryCheck::baseLetter(const std::string& letter) {
    const std::u32string decomposed = platform::text::toUtf32(platform::text::nfd(letter));
    return decomposed.empty() ? std::string() : platform::text::toUtf8(decomposed.substr(0, 1));
}

bool MemoryCheck::there(const std::string& path, const char* ext1, const char* ext2) const {
    // With an error code, a path that can't be read counts as absent and does not throw.
    std::error_code ec;
    return !path.empty() && (fs::is_regular_file(mAssets / (path + ext1), ec) ||
                             fs::is_regular_file(mAssets / (path + ext2), ec));
}

std::vector<std::string> MemoryCheck::check() {
    mProblems.clear();
    std::ifstream in(mAssets / kFile, std::ios::binary);
    if (!in) {
        problem("the couples of the memory game are missing");
        return mProblems;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const MemoryGameCouple::Groups groups = MemoryGameCouple::parseGroups(text.str(), kFile);
    // Pictures and voices are checked where they are shipped.
    std::error_code ec;
    const bool pictures = fs::is_directory(mAssets / "Sprites/MemoryGame", ec);
    const bool voices = fs::is_directory(mAssets / "Sounds/Voice/Words", ec);
    std::map<std::string, std::set<int>> coupled; // the letter a card stands for -> its groups
    for (int g = 1; g <= MemoryGameCouple::kGroups; ++g)
        for (const auto& couple : groups[size_t(g - 1)]) {
            const std::string at = "group " + std::to_string(g) + ", " + couple->word + ": ";
            const std::u32string letter = platform::text::toUtf32(couple->letter);
            const std::u32string word = platform::text::toUtf32(couple->word);
            // Compares the letters as written, not their bases: a stone with ا does not fit a word
            // that begins with أ. The size test must come first, since letter[0] needs a
            // character.
            if (letter.size() != 1)
                problem(at + "the letter \"" + couple->letter + "\" is not one letter");
            else if (word.empty() || word[0] != letter[0])
                problem(at + "does not begin with " + couple->letter + ", the letter on its stone");
            const std::string base = baseLetter(couple->letter);
            // Recorded even if the couple has other problems, so one mistake is not reported again
            // below as a missing couple.
            coupled[base].insert(g);
            if (auto t = mTaught.find(base); t == mTaught.end())
                problem(at + "no level teaches " + couple->letter);
            else if (t->second.group > g)
                problem(at + couple->letter + " is shown in group " + std::to_string(g) +
                        ", before the child meets it in " + t->second.where);
            if (pictures && !there(couple->image2, ".svg", ".png"))
                problem(at + "picture missing: " + couple->image2);
            if (voices && !there(couple->matchClip, ".ogg", ".wav"))
                problem(at + "voice missing: " + couple->matchClip);
        }
    // Taa marbuta and alef maqsura end words and begin none: no card can show a word they begin.
    const std::set<std::string> beginNoWord = {"ة", "ى"};
    // Needs a couple in the teaching group itself; one in a later group does not count. Looking up
    // an uncoupled letter adds an empty set, which contains no group.
    for (const auto& [letter, teacher] : mTaught)
        if (!beginNoWord.contains(letter) && !coupled[letter].contains(teacher.group))
            problem("no couple for " + letter + " in group " + std::to_string(teacher.group) + ", which " +
                    teacher.where + " teaches");
    return mProblems;
}
