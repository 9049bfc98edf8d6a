#pragma once
#include "content/MonsterInputType.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class KeyValueStore;
}

// How one request of the monster ended: what was asked, how, whether the child fed the right stone, the
// stone it fed instead, and how long it took from the stones showing to the first stone fed.
struct RequestOutcome {
    MonsterInputType kind = MonsterInputType::Letter;
    bool right = false;
    std::string fed;    // the wrong stone's text; empty when right
    float seconds = -1; // below zero: nothing was fed
    bool operator==(const RequestOutcome&) const = default;
};

// Everything kept of one asked letter (or word): a running tally and the last outcomes.
struct LetterTally {
    int right = 0, wrong = 0;
    std::map<std::string, int> confusedWith; // wrong stones fed for it, with how often
    std::deque<RequestOutcome> recent;       // oldest first, at most LetterTallies::kRecent
    bool operator==(const LetterTally&) const = default;
};

enum class LetterMastery { NotMet, Learning, Knows };

// Two letters the child takes for each other, with how often it happened either way.
struct LetterConfusion {
    std::string a, b;
    int count = 0;
};

// The letters a child knows, per profile, kept beside the progress under keys of their own:
// "LetterTally_" + profile + "_" + the asked text, each holding one tally as a JSON text.
class LetterTallies {
public:
    static constexpr size_t kRecent = 20;
    // A wrong stone of a word kind can be any fragment; only the most frequent are kept.
    static constexpr size_t kConfusionsKept = 16;
    // The 28 letters in alphabet order.
    static const std::array<const char*, 28>& alphabet();

    static std::string prefix(int profileId);
    static std::string key(int profileId, const std::string& asked);

    static void record(platform::KeyValueStore& store, int profileId, const std::string& asked,
                       const RequestOutcome& outcome);
    static LetterTally read(platform::KeyValueStore& store, int profileId, const std::string& asked);
    // The tallies of the 28 letters that have one.
    static std::map<std::string, LetterTally> letters(platform::KeyValueStore& store, int profileId);

    // Adds one outcome to a tally, keeping the bounds.
    static void add(LetterTally& tally, const RequestOutcome& outcome);
    // Not met: no outcome yet. Knows it: at least three recent outcomes, and at least four in five of
    // the last five right (so three of three, four of four). Otherwise learning.
    static LetterMastery mastery(const LetterTally& tally);
    // The pairs most often confused, most first (ties in alphabet order), at most `count`.
    static std::vector<LetterConfusion> confusions(const std::map<std::string, LetterTally>& tallies,
                                                   size_t count);
    // The letters being learnt, the least sure first, then the first letters not met yet; at most `count`.
    static std::vector<std::string> practiseNext(const std::map<std::string, LetterTally>& tallies,
                                                 size_t count);

    static std::string encode(const LetterTally& tally);
    // Empty for a text that is not a tally or breaks the bounds.
    static std::optional<LetterTally> decode(const std::string& text);
};
