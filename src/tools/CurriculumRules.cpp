/*
 * Judges the levels of the game together, as a course, and reports where they break a teaching
 * rule. The levels must come in playing order, since several rules ask what a child has met
 * before. A first pass notes which letters each group asks and the lowest group that asks each
 * letter; the rules on words and reviews read those two maps, while the others work from the
 * levels directly. The text helpers at the end strip harakat and split words, so that letters are
 * compared in one form throughout.
 */
#include "tools/CurriculumRules.h"

#include "content/BoosterNames.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

using Level = CurriculumRules::Level;

// The 28 letters a child learns, in the order of the alphabet.
const std::array<std::string, 28> kLetters = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر",
                                              "ز", "س", "ش", "ص", "ض", "ط", "ظ", "ع", "غ", "ف",
                                              "ق", "ك", "ل", "م", "ن", "ه", "و", "ي"};

// The range holds the tanween, the short vowels, shadda and sukun. The superscript alef U+0670
// lies outside it and is added by itself.
bool isHaraka(char32_t c) {
    return (c >= 0x064B && c <= 0x0652) || c == 0x0670;
}

// Segments are indexed from 0 but named from 1, so index 0 reads "segment 1".
std::string at(const Level& level, size_t segment) {
    return level.file + ": segment " + std::to_string(segment + 1);
}

// A set is sorted, so the same letters give the same message on every run.
std::string join(const std::set<std::string>& items) {
    std::string out;
    for (const auto& item : items)
        out += (out.empty() ? "" : " ") + item;
    return out;
}

// The asked letter of a letter-kind segment, without harakat.
std::string askedLetter(const Segment& segment) {
    // An empty string means that the segment asks for nothing. Code that collects letters has to
    // expect it.
    return segment.MonsterRequiredLetters.empty()
               ? std::string()
               : CurriculumRules::withoutHarakat(segment.MonsterRequiredLetters[0]);
}

// The order is used as an index: checkPlaces counts by it and names the places in the same order.
enum class Place { Start, Middle, End };

// Where the asked letter of a LetterInWord segment stands in its word, or none when it is not marked.
std::optional<Place> placeOf(const Segment& segment) {
    const auto& all = segment.MonsterAllLetters;
    // Looks at the beginning of the entry only, because harakat may follow the X.
    const auto x =
        std::find_if(all.begin(), all.end(), [](const std::string& l) { return l.starts_with("X"); });
    // A word of one letter has no start apart from its end, so it gives no place. In a word of
    // three entries, an X in the first is Start, in the second Middle and in the third End.
    if (x == all.end() || all.size() < 2) return std::nullopt;
    if (x == all.begin()) return Place::Start;
    return x + 1 == all.end() ? Place::End : Place::Middle;
}

// The difficulty steps a level's stones take, by name.
std::set<std::string> stepsOf(const Level& level) {
    // One stone can add several steps. A hiding stone with spawnId "1,4" gives "hiding stones"
    // and, depending on loop, "looping stones" or "moving stones".
    std::set<std::string> steps;
    for (const Segment& segment : level.segments)
        for (const Stone& stone : segment.Stones) {
            // An absent spawnId and an empty one mean the same: the stone has no point of its own.
            const std::string ids = stone.spawnId.value_or("");
            if (ids.empty()) steps.insert("stones on free spawn points");
            // A comma means more than one spawn point, hence a stone that travels.
            if (ids.find(',') != std::string::npos)
                steps.insert(stone.loop ? "looping stones" : "moving stones");
            if (stone.hideAfter > 0) steps.insert("hiding stones");
            if (stone.chanceToShow > 0 && stone.chanceToShow < 100) steps.insert("stones left out by chance");
            if (booster_names::isBoosterWord(stone.value)) steps.insert("boosters");
        }
    return steps;
}

// How hard the thought bubble is to read: shown, blinks three times or more, twice, once, hidden at once.
int bubbleStep(int hideCallout) {
    // Higher is harder: a negative value gives 0, 3 or more blinks give 1, 2 give 2, 1 gives 3 and
    // 0 gives 4. Zero needs its own case, as the formula would also give 4 but negative values
    // would go beyond it.
    if (hideCallout < 0) return 0;
    if (hideCallout == 0) return 4;
    return 4 - std::min(hideCallout, 3);
}

// Made for one run over one set of levels. It refers to the caller's levels and words and copies
// neither, so both must outlive it.
class Checker {
public:
    Checker(const std::vector<Level>& levels, const CurriculumRules::WordList& words)
        : mLevels(levels), mWords(words) {}

    std::vector<std::string> run() {
        // Must come first, because checkWords and checkReviews read the maps it fills. The order
        // of the others only sets the order of the messages.
        findGroups();
        checkWords();
        checkPlaces();
        checkRequests();
        checkReviews();
        checkSteps();
        // Moves the list out, so a second run on the same object is not meant to follow.
        return std::move(mProblems);
    }

private:
    void problem(std::string line) { mProblems.push_back(std::move(line)); }

    // Which group first asks each letter, and what each group has taught by its end.
    void findGroups() {
        for (const Level& level : mLevels) {
            // Word levels use letters but do not teach them, so they add nothing to either map.
            if (isWordKind(level.kind)) continue;
            for (const Segment& segment : level.segments) {
                const std::string letter = askedLetter(segment);
                if (letter.empty()) continue;
                // A letter is noted in every group that asks it, also when it comes back for
                // review.
                mTaughtIn[level.group].insert(letter);
                auto [it, fresh] = mGroupOf.emplace(letter, level.group);
                // Keeps the lowest group even if the levels are not sorted by group: a letter met
                // in group 3 and later in group 2 belongs to 2.
                if (!fresh) it->second = std::min(it->second, level.group);
            }
        }
    }

    // Adds up the groups: for group 2 it gives the letters of groups 1 and 2. The place of a level
    // within its group plays no part.
    std::set<std::string> taughtBy(int group) const {
        std::set<std::string> taught;
        for (const auto& [g, letters] : mTaughtIn)
            if (g <= group) taught.insert(letters.begin(), letters.end());
        return taught;
    }

    // Words use only letters taught by their group, are in the word list, and sound kinds use only
    // letters the child has already heard with their sounds.
    void checkWords() {
        // Grows level by level, unlike the taught letters, which count for a whole group at once.
        // A letter asked later in the same group is already taught but not yet heard.
        std::set<std::string> heard;
        for (const Level& level : mLevels) {
            const std::set<std::string> taught = taughtBy(level.group);
            const bool byEar =
                level.kind == MonsterInputType::SoundLetter || level.kind == MonsterInputType::SoundWord;
            for (size_t s = 0; s < level.segments.size(); ++s) {
                const Segment& segment = level.segments[s];
                // Empty for the kinds that show no word. The word rules are then skipped, and the
                // sound rule turns to the asked letter.
                const std::string word = CurriculumRules::wordOf(level.kind, segment);
                if (!word.empty()) {
                    std::set<std::string> missing;
                    // The units include the joined lam-alef, so a word that contains it also needs
                    // a level that asks for that form.
                    for (const auto& unit : CurriculumRules::unitsOf(word))
                        if (!taught.contains(unit)) missing.insert(unit);
                    if (!missing.empty())
                        problem(at(level, s) + ": teaching rule (taught letters): the word " + word +
                                " needs " + join(missing) + ", not taught by group " +
                                std::to_string(level.group) +
                                " (a letter is taught when a letter level of its group or an earlier one "
                                "asks it)");
                    if (!mWords.contains(word))
                        problem(at(level, s) + ": teaching rule (level words): " + word +
                                " is not in the word list of things a young child knows and can see");
                }
                // Written as a set so that a letter that occurs twice in a word is named once.
                if (byEar) {
                    std::set<std::string> unheard;
                    if (word.empty()) {
                        if (const auto letter = askedLetter(segment);
                            !letter.empty() && !heard.contains(letter))
                            unheard.insert(letter);
                    } else {
                        for (const auto& unit : CurriculumRules::unitsOf(word))
                            if (!heard.contains(unit)) unheard.insert(unit);
                    }
                    if (!unheard.empty())
                        problem(at(level, s) + ": teaching rule (heard before): asked by sound, " +
                                join(unheard) +
                                " not yet heard in a Letter or LetterInWord level before this one");
                }
            }
            // Done after the segments of this level were judged, so a level cannot count as its
            // own preparation. Levels that ask by sound do not add to the heard letters.
            if (level.kind == MonsterInputType::Letter || level.kind == MonsterInputType::LetterInWord)
                for (const Segment& segment : level.segments)
                    if (auto letter = askedLetter(segment); !letter.empty()) heard.insert(letter);
        }
        // One picture shows one word: no two words of the list mean the same thing.
        std::map<std::string, std::string> byMeaning;
        // The first word with a meaning stays in the map, so a third one with the same meaning is
        // compared with that one.
        for (const auto& [word, meaning] : mWords)
            if (auto [it, fresh] = byMeaning.emplace(meaning, word); !fresh)
                problem("word list: teaching rule (level words): " + it->second + " and " + word +
                        " both mean \"" + meaning + "\"; one picture would show both");
    }

    // LetterInWord looks for letters at the start, in the middle and at the end of words alike.
    void checkPlaces() {
        std::array<int, 3> count{};
        int total = 0;
        for (const Level& level : mLevels) {
            if (level.kind != MonsterInputType::LetterInWord) continue;
            for (const Segment& segment : level.segments)
                if (auto place = placeOf(segment)) {
                    // The place serves as the index. Segments with no place are left out of the
                    // total as well, so they do not lower the shares.
                    ++count[static_cast<int>(*place)];
                    ++total;
                }
        }
        const std::array<const char*, 3> names = {"at the start", "in the middle", "at the end"};
        // Multiplying avoids the rounding of a division. With a divisor of 4, 2 of 8 segments
        // pass, as 8 is not below 8, but 2 of 9 fail. With no segments at all 0 is not below 0, so
        // nothing is reported.
        for (int p = 0; p < 3; ++p)
            if (count[p] * CurriculumRules::kPlaceShareDivisor < total)
                problem("all LetterInWord levels: teaching rule (letter places): a letter " +
                        std::string(names[p]) + " of a word is asked in " + std::to_string(count[p]) +
                        " of " + std::to_string(total) + " segments; each place needs at least a quarter");
    }

    // Every letter is asked in a Letter level and often enough over the curriculum.
    void checkRequests() {
        std::map<std::string, int> requests;
        std::set<std::string> inLetterLevel;
        for (const Level& level : mLevels) {
            if (isWordKind(level.kind)) continue;
            for (const Segment& segment : level.segments) {
                const std::string letter = askedLetter(segment);
                // Counts segments, not levels. A segment without an asked letter is counted under
                // the empty string, which the loop over kLetters does not look up.
                ++requests[letter];
                if (level.kind == MonsterInputType::Letter) inLetterLevel.insert(letter);
            }
        }
        // The two rules are tested apart, so a letter that is asked nowhere gives two problems.
        // Only the 28 letters are demanded; other forms may be asked freely.
        for (const auto& letter : kLetters) {
            if (!inLetterLevel.contains(letter))
                problem("all levels: teaching rule (letter requests): " + letter +
                        " is asked in no Letter level");
            if (requests[letter] < CurriculumRules::kLeastRequestsPerLetter)
                problem("all levels: teaching rule (letter requests): " + letter + " is asked " +
                        std::to_string(requests[letter]) + " times; every letter needs at least " +
                        std::to_string(CurriculumRules::kLeastRequestsPerLetter));
        }
    }

    // The groups a letter level's requests come from.
    std::set<int> groupsAsked(const Level& level) const {
        // Empty for a word level, which can therefore count neither as the end of a group nor as a
        // closing review.
        std::set<int> groups;
        if (isWordKind(level.kind)) return groups;
        for (const Segment& segment : level.segments)
            if (auto it = mGroupOf.find(askedLetter(segment)); it != mGroupOf.end())
                groups.insert(it->second);
        return groups;
    }

    // Each group ends in a level that mixes its letters with the earlier groups', and the curriculum ends
    // in reviews that ask all 28 letters.
    void checkReviews() {
        // Later levels overwrite earlier ones, which leaves the index of the last level of each
        // group.
        std::map<int, size_t> lastOf;
        for (size_t i = 0; i < mLevels.size(); ++i)
            lastOf[mLevels[i].group] = i;
        for (const auto& [group, index] : lastOf) {
            const Level& level = mLevels[index];
            const std::set<int> groups = groupsAsked(level);
            // True when a lower group has taught letters. The first group has nothing older to mix
            // in, so its own letters are enough.
            const bool earlier = !mTaughtIn.empty() && mTaughtIn.begin()->first < group;
            // For group 3, letters from groups 1 and 3 pass. Letters from 3 alone fail, and so do
            // letters from 1 and 2, since the group's own must be among them.
            const bool mixes = groups.contains(group) && (!earlier || groups.size() >= 2);
            if (!mixes)
                problem(level.file + ": teaching rule (reviews): the last level of group " +
                        std::to_string(group) + " must be a letter level that mixes its letters" +
                        (earlier ? " with the earlier groups'" : ""));
        }
        // The closing run: the levels at the end that each mix letters of two groups or more.
        std::set<std::string> reviewed;
        size_t first = mLevels.size();
        // Walks back from the end and stops at the first level that does not mix two groups. A
        // review further forward, with such a level after it, does not count.
        while (first > 0 && groupsAsked(mLevels[first - 1]).size() >= 2) {
            --first;
            for (const Segment& segment : mLevels[first].segments)
                reviewed.insert(askedLetter(segment));
        }
        std::set<std::string> missing;
        for (const auto& letter : kLetters)
            if (!reviewed.contains(letter)) missing.insert(letter);
        // The test for empty comes first because back() needs at least one level.
        if (!mLevels.empty() && !missing.empty())
            problem(mLevels.back().file +
                    ": teaching rule (reviews): the review levels that close the curriculum leave out " +
                    join(missing) + "; together they ask all 28 letters");
    }

    // The bubble hides a step at a time in the levels of each kind, and a level brings at most one new
    // kind of stone behaviour.
    void checkSteps() {
        std::map<MonsterInputType, int> lastStep;
        std::set<std::string> seen;
        for (const Level& level : mLevels) {
            const int step = bubbleStep(level.hideCallout);
            // A kind not seen yet starts from 0, as if its bubble had been fully shown. Its first
            // level may therefore go to three blinks at most.
            const int before = lastStep.contains(level.kind) ? lastStep[level.kind] : 0;
            if (step > before + 1)
                problem(
                    level.file + ": teaching rule (easing in): HideCallout " +
                    std::to_string(level.hideCallout) + " hides the bubble " + std::to_string(step - before) +
                    " steps harder than the last level of its kind (shown, three blinks, two, one, at once)");
            // Noted even after a problem, so one jump is reported once. It also follows a level
            // that is easier: after going from one blink back to three, the next level of that
            // kind may hide at two but not at one.
            lastStep[level.kind] = step;
            std::set<std::string> fresh;
            // What was seen is shared by all kinds of level, so a step counts as new once in the
            // whole course.
            for (const auto& s : stepsOf(level))
                if (seen.insert(s).second) fresh.insert(s);
            if (fresh.size() >= 2) {
                std::string names;
                for (const auto& s : fresh)
                    names += (names.empty() ? "" : ", ") + s;
                problem(level.file + ": teaching rule (easing in): brings " + names +
                        " at once; one new step a level");
            }
        }
    }

    const std::vector<Level>& mLevels;
    const CurriculumRules::WordList& mWords;
    // Letters asked in each group, repeats from earlier groups included. The map is sorted, so its
    // first entry is the lowest group that teaches.
    std::map<int, std::set<std::string>> mTaughtIn;
    // The lowest group that asks each letter.
    std::map<std::string, int> mGroupOf;
    std::vector<std::string> mProblems;
};

} // namespace

std::string CurriculumRules::withoutHarakat(const std::string& text) {
    std::u32string out;
    // Works on code points, because a haraka is a character of its own after its letter.
    for (char32_t c : platform::text::toUtf32(text))
        if (!isHaraka(c)) out += c;
    return platform::text::toUtf8(out);
}

std::string CurriculumRules::wordOf(MonsterInputType kind, const Segment& segment) {
    std::string word;
    if (isWordKind(kind)) {
        for (const auto& letter : segment.MonsterRequiredLetters)
            word += letter;
    } else if (kind == MonsterInputType::LetterInWord && !segment.MonsterRequiredLetters.empty()) {
        // The whole entry with the X is replaced by the asked letter, so harakat written on the X
        // go with it. With the asked letter ب, the entries X, ا, ب give باب.
        for (const auto& letter : segment.MonsterAllLetters)
            word += letter.starts_with("X") ? segment.MonsterRequiredLetters[0] : letter;
    }
    return withoutHarakat(word);
}

std::vector<std::string> CurriculumRules::unitsOf(const std::string& word) {
    const std::u32string letters = platform::text::toUtf32(word);
    std::vector<std::string> units;
    for (size_t i = 0; i < letters.size(); ++i) {
        units.push_back(platform::text::toUtf8(std::u32string(1, letters[i])));
        // The unit لا is added after the lam, and the alef still follows as its own unit: سلام
        // gives س, ل, لا, ا, م. The four written forms of alef lead to the same unit. The length
        // test keeps a lam at the end from reading past the word.
        if (letters[i] == U'\u0644' && i + 1 < letters.size() &&
            (letters[i + 1] == U'\u0627' || letters[i + 1] == U'\u0623' || letters[i + 1] == U'\u0625' ||
             letters[i + 1] == U'\u0622'))
            units.push_back("لا");
    }
    return units;
}

std::vector<std::string> CurriculumRules::check(const std::vector<Level>& levels, const WordList& words) {
    return Checker(levels, words).run();
}
