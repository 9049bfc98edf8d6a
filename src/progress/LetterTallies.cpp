/*
 * Keeps a tally of right and wrong answers for each asked text and works out from it what a child
 * knows, confuses and should practise. record is the writing path: it reads the stored JSON, adds
 * one outcome and writes the text back. read treats a missing or unreadable text as an empty
 * tally. mastery, confusions and practiseNext work only on tallies handed to them and never touch
 * the store. encode and decode must stay in step, since one refused field makes decode refuse the
 * whole tally.
 */
#include "progress/LetterTallies.h"

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "progress/JsonNesting.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {
// The upper limits decode accepts for a count and for the seconds of one outcome.
constexpr int kMaxCount = 1000000;
constexpr float kMaxSeconds = 3600;

// A value without an entry in the name table is written as "Letter", so encode has a name for each
// outcome.
std::string kindName(MonsterInputType kind) {
    for (const auto& [value, name] : xmlEnumNames(kind))
        if (value == kind) return std::string(name);
    return "Letter";
}

// There is no fallback in this direction: an unknown name gives nothing, and decode then refuses
// the tally.
std::optional<MonsterInputType> kindOf(const std::string& name) {
    for (const auto& [value, text] : xmlEnumNames(MonsterInputType{}))
        if (name == text) return value;
    return std::nullopt;
}

// Takes whole numbers from 0 to kMaxCount; 3.0 is refused because JSON holds it as a floating
// number. The range is tested in long long, before narrowing to int could change the value. `out`
// is written only on success.
bool count(const json& j, int& out) {
    if (!j.is_number_integer()) return false;
    const auto n = j.get<long long>();
    if (n < 0 || n > kMaxCount) return false;
    out = static_cast<int>(n);
    return true;
}

// The place in the alphabet, 0 to 27. Any other text gets 28 and so sorts after the letters.
int rank(const std::string& letter) {
    const auto& letters = LetterTallies::alphabet();
    for (size_t i = 0; i < letters.size(); ++i)
        if (letter == letters[i]) return static_cast<int>(i);
    return static_cast<int>(letters.size());
}
} // namespace

const std::array<const char*, 28>& LetterTallies::alphabet() {
    static const std::array<const char*, 28> letters = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر",
                                                        "ز", "س", "ش", "ص", "ض", "ط", "ظ", "ع", "غ", "ف",
                                                        "ق", "ك", "ل", "م", "ن", "ه", "و", "ي"};
    return letters;
}

// The closing underscore keeps profiles apart: "LetterTally_1_" is not the beginning of
// "LetterTally_10_".
std::string LetterTallies::prefix(int profileId) {
    return "LetterTally_" + std::to_string(profileId) + "_";
}

std::string LetterTallies::key(int profileId, const std::string& asked) {
    return prefix(profileId) + asked;
}

// The totals run on for good, while the confusions and the recent outcomes are bounded. A wrong
// outcome with no stone named raises `wrong` but adds no confusion.
void LetterTallies::add(LetterTally& tally, const RequestOutcome& outcome) {
    (outcome.right ? tally.right : tally.wrong) += 1;
    if (!outcome.right && !outcome.fed.empty()) {
        auto& seen = tally.confusedWith;
        // Room is made before the insertion, and only for a text not yet in the map. With 16 texts
        // held, a seventeenth pushes out the one with the lowest count (the first in key order on
        // a tie) and starts at 1 itself.
        if (!seen.contains(outcome.fed) && seen.size() >= kConfusionsKept) {
            auto least = std::min_element(seen.begin(), seen.end(),
                                          [](const auto& x, const auto& y) { return x.second < y.second; });
            seen.erase(least);
        }
        seen[outcome.fed] += 1;
    }
    // The newest outcome goes to the back and the oldest leave from the front; mastery relies on
    // this order when it looks at the last five.
    tally.recent.push_back(outcome);
    while (tally.recent.size() > kRecent)
        tally.recent.pop_front();
}

void LetterTallies::record(platform::KeyValueStore& store, int profileId, const std::string& asked,
                           const RequestOutcome& outcome) {
    // An empty text would be stored under the bare prefix, as a tally of nothing.
    if (asked.empty()) return;
    LetterTally tally = read(store, profileId, asked);
    add(tally, outcome);
    store.SetString(key(profileId, asked), encode(tally));
}

// A key that is absent and one holding an empty text both give a fresh tally without a log line.
// An unreadable text is logged but not removed here; the next record for the same key overwrites
// it.
LetterTally LetterTallies::read(platform::KeyValueStore& store, int profileId, const std::string& asked) {
    const std::string k = key(profileId, asked);
    const std::string text = store.GetString(k);
    if (text.empty()) return {};
    if (auto tally = decode(text)) return *tally;
    platform::Log::error("The letter tally '" + k + "' is not one the game writes; it starts again");
    return {};
}

// Asks only for the alphabet's own keys, so tallies kept for words do not appear. A tally with no
// outcome and zero totals is left out too.
std::map<std::string, LetterTally> LetterTallies::letters(platform::KeyValueStore& store, int profileId) {
    std::map<std::string, LetterTally> out;
    for (const char* letter : alphabet())
        if (LetterTally tally = read(store, profileId, letter);
            !tally.recent.empty() || tally.right || tally.wrong)
            out.emplace(letter, std::move(tally));
    return out;
}

// Judged from the recent outcomes alone; the running totals play no part.
LetterMastery LetterTallies::mastery(const LetterTally& tally) {
    const auto& recent = tally.recent;
    if (recent.empty()) return LetterMastery::NotMet;
    if (recent.size() < 3) return LetterMastery::Learning;
    const size_t last = std::min<size_t>(5, recent.size());
    const auto right = std::count_if(recent.end() - static_cast<long>(last), recent.end(),
                                     [](const RequestOutcome& o) { return o.right; });
    // Whole-number form of right / last >= 4 / 5, free of rounding. Four of five gives 20 >= 20
    // and counts as known; three of four gives 15 >= 16 and does not.
    return right * 5 >= static_cast<long>(last) * 4 ? LetterMastery::Knows : LetterMastery::Learning;
}

std::vector<LetterConfusion> LetterTallies::confusions(const std::map<std::string, LetterTally>& tallies,
                                                       size_t count) {
    // Either way round counts for the pair, written in alphabet order.
    std::map<std::pair<std::string, std::string>, int> pairs;
    for (const auto& [asked, tally] : tallies)
        for (const auto& [fed, times] : tally.confusedWith) {
            // A stone with the asked text itself is no confusion of two letters.
            if (fed == asked) continue;
            // Putting the lower rank first makes both directions share one key: three times ب for
            // ت and twice ت for ب add up to 5.
            auto pair = rank(asked) <= rank(fed) ? std::pair(asked, fed) : std::pair(fed, asked);
            pairs[pair] += times;
        }
    std::vector<LetterConfusion> out;
    for (const auto& [pair, times] : pairs)
        out.push_back({pair.first, pair.second, times});
    std::stable_sort(out.begin(), out.end(), [](const LetterConfusion& x, const LetterConfusion& y) {
        // Higher counts come first; equal counts fall back to the alphabet ranks of the pair, so
        // the order does not depend on how the texts compare as bytes.
        if (x.count != y.count) return x.count > y.count;
        return std::pair(rank(x.a), rank(x.b)) < std::pair(rank(y.a), rank(y.b));
    });
    if (out.size() > count) out.resize(count);
    return out;
}

// Walks the alphabet, so a word among the tallies is ignored. Letters already known are dropped,
// and those not met fill whatever room the learnt ones leave.
std::vector<std::string> LetterTallies::practiseNext(const std::map<std::string, LetterTally>& tallies,
                                                     size_t count) {
    struct Candidate {
        std::string letter;
        float share; // of the recent outcomes that were right
    };
    std::vector<Candidate> learning;
    std::vector<std::string> notMet;
    for (const char* letter : alphabet()) {
        auto found = tallies.find(letter);
        if (found == tallies.end() || mastery(found->second) == LetterMastery::NotMet) {
            notMet.emplace_back(letter);
            continue;
        }
        const LetterTally& tally = found->second;
        if (mastery(tally) != LetterMastery::Learning) continue;
        // The share is taken over all recent outcomes, up to 20, while mastery looks at the last
        // five. With 15 right followed by 3 of 5, the letter is still being learnt but has a share
        // of 0.9 and sorts late.
        const auto right = std::count_if(tally.recent.begin(), tally.recent.end(),
                                         [](const RequestOutcome& o) { return o.right; });
        learning.push_back({letter, static_cast<float>(right) / static_cast<float>(tally.recent.size())});
    }
    // A stable sort, so letters with equal shares keep the alphabet order in which they were
    // gathered.
    std::stable_sort(learning.begin(), learning.end(),
                     [](const Candidate& x, const Candidate& y) { return x.share < y.share; });
    std::vector<std::string> out;
    for (const auto& c : learning)
        if (out.size() < count) out.push_back(c.letter);
    for (const auto& letter : notMet)
        if (out.size() < count) out.push_back(letter);
    return out;
}

// An empty `fed` and a negative `seconds` are not written; decode leaves their defaults in place,
// which mean the same. The rounding is done in double so that 2.34 is written as 2.3, without the
// long tail a float would show.
std::string LetterTallies::encode(const LetterTally& tally) {
    json recent = json::array();
    for (const auto& o : tally.recent) {
        json entry = {{"kind", kindName(o.kind)}, {"right", o.right}};
        if (!o.fed.empty()) entry["fed"] = o.fed;
        // Tenths of a second are plenty, and keep the text short.
        if (o.seconds >= 0) entry["seconds"] = std::round(static_cast<double>(o.seconds) * 10) / 10;
        recent.push_back(std::move(entry));
    }
    json j = {{"right", tally.right},
              {"wrong", tally.wrong},
              {"confusedWith", tally.confusedWith},
              {"recent", std::move(recent)}};
    return j.dump();
}

// Turns stored text or a tally from an export back into a tally, all or nothing. The nesting is
// measured before parsing, and parsing is told not to throw: broken text gives a value that is no
// object and is refused by the next test.
std::optional<LetterTally> LetterTallies::decode(const std::string& text) {
    if (json_nesting::tooDeep(text)) return std::nullopt;
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    LetterTally t;
    // contains must come before the brackets: on a const JSON object, indexing a key that is not
    // there is undefined.
    if (!j.contains("right") || !count(j["right"], t.right) || !j.contains("wrong") ||
        !count(j["wrong"], t.wrong))
        return std::nullopt;
    // The confusions may be missing, which leaves the map empty; the recent list below must be
    // present, even if empty.
    if (auto c = j.find("confusedWith"); c != j.end()) {
        if (!c->is_object() || c->size() > kConfusionsKept) return std::nullopt;
        for (const auto& [fed, times] : c->items())
            if (fed.empty() || !count(times, t.confusedWith[fed])) return std::nullopt;
    }
    const auto r = j.find("recent");
    if (r == j.end() || !r->is_array() || r->size() > kRecent) return std::nullopt;
    for (const auto& e : *r) {
        if (!e.is_object()) return std::nullopt;
        RequestOutcome o;
        const auto kind = e.find("kind");
        const auto right = e.find("right");
        if (kind == e.end() || !kind->is_string() || right == e.end() || !right->is_boolean())
            return std::nullopt;
        const auto k = kindOf(kind->get<std::string>());
        if (!k) return std::nullopt;
        o.kind = *k;
        o.right = right->get<bool>();
        if (auto fed = e.find("fed"); fed != e.end()) {
            if (!fed->is_string()) return std::nullopt;
            o.fed = fed->get<std::string>();
        }
        if (auto s = e.find("seconds"); s != e.end()) {
            if (!s->is_number()) return std::nullopt;
            const double seconds = s->get<double>();
            // Written as a negated range so that a value which compares false with everything,
            // such as NaN, is refused as well.
            if (!(seconds >= 0 && seconds <= kMaxSeconds)) return std::nullopt;
            o.seconds = static_cast<float>(seconds);
        }
        t.recent.push_back(std::move(o));
    }
    return t;
}
