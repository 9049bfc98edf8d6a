#pragma once
#include "content/MonsterInputType.h"
#include "content/Stone.h"

#include <optional>
#include <string>
#include <vector>

// One request of the monster and the stones put on the playground while it is open.
class Segment {
public:
    std::optional<std::string> SpawnIds; // spawn ids handed out to stones without their own
    float SegmentTime = 0;               // 0 or less: the level's time applies
    std::vector<Stone> Stones;
    // Letter kinds: the asked letter is element 0. Word kinds: the word's letters in order.
    std::vector<std::string> MonsterRequiredLetters;
    // The word as the bubble shows it, a letter (with its harakat) an element. LetterInWord: "X" (with
    // the asked letter's harakat) where the asked letter stands. Word kinds: one for each required letter,
    // or none to show the required letters as they are. Harakat are never asked for nor on stones.
    std::vector<std::string> MonsterAllLetters;

    // Shaped entries, computed on first use; an index outside the array gives the empty string.
    std::string GetFixRequiredLetters(int index);
    std::string GetFixAllLetters(int index);
    // The analytics label, prefixed by the kind of the level being played.
    std::string valueForAnalitics(MonsterInputType playing) const;

    template <class V> void fields(V& v) {
        v.attr("spawnIds", SpawnIds);
        v.attr("SegmentTime", SegmentTime);
        v.elem("Stones", Stones, "string");
        v.elem("MonsterRequiredLetters", MonsterRequiredLetters, "string");
        v.elem("MonsterAllLetters", MonsterAllLetters, "string");
    }

private:
    static std::string fixCached(const std::vector<std::string>& source,
                                 std::optional<std::vector<std::string>>& cache, int index);
    std::optional<std::vector<std::string>> _fixRequiredLetters;
    std::optional<std::vector<std::string>> _fixAllLetters;
};
