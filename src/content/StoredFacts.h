#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// The range of every fact UserInfo keeps per profile, written once. What play stores must always come
// back through an export, so whatever writes a fact takes its bounds from here: the level reader
// refuses a document whose numbers would be stored out of range, the content check says the same, and
// the import refuses a fact out of range or a name no row knows. A new stored fact is one row.
namespace stored_facts {

// The most levels the game reads (level indexes 0 to kMaxLevels - 1).
inline constexpr int kMaxLevels = 100000;
inline constexpr double kIntMax = std::numeric_limits<int32_t>::max();

enum class Kind { Int, Float, Digits, Text };
// What follows the name after "_": nothing, a level index, a monster type's number, or a letter's code
// point in decimal.
enum class Suffix { None, Level, Monster, Letter };

struct Fact {
    std::string_view name; // the key after "U_<profile>_", without the suffix
    Kind kind;
    Suffix suffix;
    double low, high; // a number's range; a text's length in bytes (Digits: up to 19 digits)
};

// Monster types are 0 (none, which a developer option collects too) to 6.
inline constexpr int kMonsterTypes = 7;
// Past the last code point of Unicode.
inline constexpr long kCodePoints = 0x110000;

inline constexpr std::array<Fact, 16> kFacts = {{
    {"LevelStars", Kind::Int, Suffix::Level, 0, 3},
    {"LastLetterGroup", Kind::Int, Suffix::None, 0, 10000},
    {"MonsterLevelFaled", Kind::Int, Suffix::Monster, 0, kIntMax},
    {"MonsterLastUsed", Kind::Digits, Suffix::Monster, 1, 19},
    {"MonsterEmotionType", Kind::Int, Suffix::Monster, 0, 3},
    {"LevelOpenIndex", Kind::Int, Suffix::None, 0, kMaxLevels},
    {"Monster", Kind::Text, Suffix::Monster, 1, 64},
    {"MonsterReady", Kind::Int, Suffix::Monster, 0, 1},
    {"MonsterGage", Kind::Int, Suffix::Monster, 0, kIntMax},
    {"MonsterGageValue", Kind::Float, Suffix::Monster, 0, 1000},
    {"LastPlayingLevel", Kind::Int, Suffix::None, 0, kMaxLevels - 1},
    {"", Kind::Int, Suffix::None, 0, 10000}, // the monster last shown in the monster bar
    {"LastPettingZoneTutorial", Kind::Int, Suffix::None, -1, kIntMax},
    {"LetterTraced", Kind::Int, Suffix::Letter, 0, 1}, // the letter's own shape traced: its forms open
    // The curriculum the level keys count in (CurriculumMigration): absent in the first one's.
    {"Curriculum", Kind::Int, Suffix::None, 2, 2},
    {"SpokenForm", Kind::Int, Suffix::None, 0, 1}, // the voice speaks to a boy (0) or a girl (1)
}};

// The row of a fact by its name without the suffix ("LastLetterGroup"); none when no row has it.
constexpr const Fact* named(std::string_view name) {
    for (const Fact& f : kFacts)
        if (f.name == name) return &f;
    return nullptr;
}

// The row of a stored key's name after the profile part ("LevelStars_4"), checking its suffix; none
// for a name no row knows or a suffix that is no level index or monster type.
inline const Fact* find(std::string_view key) {
    for (const Fact& f : kFacts) {
        if (f.suffix == Suffix::None) {
            if (key == f.name) return &f;
            continue;
        }
        if (key.size() <= f.name.size() + 1 || !key.starts_with(f.name) || key[f.name.size()] != '_')
            continue;
        const std::string_view digits = key.substr(f.name.size() + 1);
        // Written as play writes a number: no sign, no leading zero.
        if (digits.size() > 7 || (digits.size() > 1 && digits[0] == '0')) continue;
        long n = 0;
        bool number = true;
        for (char c : digits) {
            if (c < '0' || c > '9') number = false;
            n = n * 10 + (c - '0');
        }
        const long end = f.suffix == Suffix::Level     ? kMaxLevels
                         : f.suffix == Suffix::Monster ? kMonsterTypes
                                                       : kCodePoints;
        if (number && n < end) return &f;
    }
    return nullptr;
}

} // namespace stored_facts
