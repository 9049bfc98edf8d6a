/*
 * Moves a profile's stored level indexes from the first curriculum's numbering to today's. run
 * reads each entry under the profile's prefix, passes the indexes through levelOf, and hands the
 * store one complete new list with the marker fact at its end. levelOf is plain arithmetic on the
 * two group tables, with placeOf finding the group. The marker is looked for before anything else,
 * because mapping an index that was mapped already would push it too far.
 */
#include "progress/CurriculumMigration.h"

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "progress/ProfileTransfer.h"

#include <charconv>
#include <climits>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <variant>

namespace curriculum_migration {

namespace {

// Both totals are summed from the group tables at build time, 40 and 60. The assertion stops the
// build if the first table is edited so that it no longer describes the stored indexes.
constexpr int kFirstCount = std::accumulate(kFirstGroups.begin(), kFirstGroups.end(), 0);
constexpr int kTodayCount = std::accumulate(kTodayGroups.begin(), kTodayGroups.end(), 0);
static_assert(kFirstCount == 40);

// `rank` counts from 0 inside the group; `firstToday` is an index in today's numbering, not in the
// old one.
struct Place {
    int group, rank, firstToday;
};

// The group of an old level index below kFirstCount, its rank in the group and where the group starts
// today.
Place placeOf(int oldIndex) {
    // Both running starts advance together. Index 15 passes groups 0 and 1, which leaves first =
    // 14 and today = 15, so the result is group 2, rank 1, start 15.
    int first = 0, today = 0;
    for (size_t g = 0; g < kFirstGroups.size(); ++g) {
        if (oldIndex < first + kFirstGroups[g]) return {static_cast<int>(g), oldIndex - first, today};
        first += kFirstGroups[g];
        today += kTodayGroups[g];
    }
    // levelOf indexes the tables with the group, so it must not pass on an index that ends here;
    // its own range tests see to that.
    return {-1, 0, 0};
}

const std::string kStars = "LevelStars_";
const std::string kOpen = "LevelOpenIndex";
const std::string kLast = "LastPlayingLevel";
const std::string kMarker = "Curriculum";

std::optional<int> intOf(const platform::KeyValueStore::Entry& entry) {
    if (const int* n = std::get_if<int>(&entry.value)) return *n;
    return std::nullopt;
}

} // namespace

// A negative index is passed through as it is. Old 15 becomes 15 + 1 * 8 / 6 = 16, old 39 becomes
// 40 + 5 * 20 / 6 = 56, and old 40 becomes 60.
int levelOf(int oldIndex) {
    if (oldIndex < 0) return oldIndex;
    constexpr int kGrowth = kTodayCount - kFirstCount;
    // The test comes before the addition because signed overflow is undefined; an index too near
    // INT_MAX stays at INT_MAX.
    if (oldIndex >= kFirstCount) return oldIndex > INT_MAX - kGrowth ? INT_MAX : oldIndex + kGrowth;
    const Place p = placeOf(oldIndex);
    // Groups only grew, so two old levels never land on one.
    return p.firstToday + p.rank * kTodayGroups[p.group] / kFirstGroups[p.group];
}

bool run(platform::KeyValueStore& store, int profileId) {
    const std::string prefix = ProfileTransfer::FactPrefix(profileId);
    if (store.HasKey(prefix + kMarker)) return false;
    const auto entries = store.Entries(prefix);
    // Gathers the whole new content of the prefix, so facts that have nothing to do with levels
    // must be copied into it as well.
    std::vector<platform::KeyValueStore::Entry> moved;
    std::map<int, int> stars;
    bool levels = false;
    for (const auto& entry : entries) {
        const std::string name = entry.key.substr(prefix.size());
        const auto value = intOf(entry);
        int index = -1;
        // A star key whose value is no int, or whose tail is not entirely a non-negative number,
        // falls through and is copied unchanged.
        if (name.starts_with(kStars) && value) {
            const char* digits = name.data() + kStars.size();
            const auto [end, ec] = std::from_chars(digits, name.data() + name.size(), index);
            if (ec == std::errc{} && end == name.data() + name.size() && index >= 0) {
                // Two spellings such as "7" and "07" give the same index; the higher star count
                // wins.
                int& kept = stars[levelOf(index)];
                kept = std::max(kept, *value);
                levels = true;
                continue;
            }
        }
        if ((name == kOpen || name == kLast) && value) {
            moved.push_back({entry.key, levelOf(*value)});
            levels = true;
        } else {
            moved.push_back(entry);
        }
    }
    // A profile without level keys is left untouched and unmarked, so a later call looks at it
    // again.
    if (!levels) return false;
    for (const auto& [index, count] : stars)
        moved.push_back({prefix + kStars + std::to_string(index), count});
    moved.push_back({prefix + kMarker, kCurriculum});
    if (!store.Replace({prefix}, moved)) {
        platform::Log::error(
            "Profile " + std::to_string(profileId) +
            ": the levels of the first curriculum could not be moved to today's; tried again "
            "at the next start");
        return false;
    }
    platform::Log::info("Profile " + std::to_string(profileId) +
                        ": progress moved from the first curriculum's " + std::to_string(kFirstCount) +
                        " levels to today's " + std::to_string(kTodayCount));
    return true;
}

} // namespace curriculum_migration
