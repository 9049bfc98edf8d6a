#pragma once
#include <array>

namespace platform {
class KeyValueStore;
}

// The stored progress of the first curriculum (forty levels) carried over to today's levels. Level keys
// are level indexes, and the levels of each letter group are more now: an old level's stars go to the
// level at the same place of its group, and so do the open and the last played level, so no star is
// lost and no level is locked again. A profile holding level progress without the
// "Curriculum" fact is from the first curriculum; the move writes the fact in the same transaction, so
// it runs once, and progress written by today's game carries the fact.
namespace curriculum_migration {

// The curriculum the game's level keys count in.
inline constexpr int kCurriculum = 2;
// Levels per letter group, in group order: the first curriculum's and today's.
inline constexpr std::array<int, 6> kFirstGroups = {7, 7, 6, 7, 7, 6};
inline constexpr std::array<int, 6> kTodayGroups = {7, 8, 8, 8, 9, 20};

// The level of today's curriculum at an old level's place: where its stars go, and the open and the last
// played level. It grows with the old index, so every level open before is open after; an index past
// the forty keeps its distance past the last level.
int levelOf(int oldIndex);
// Moves the profile's level keys once; false when nothing was to move (or the store refused, after a
// log line: the old keys are then as they were, and the move is tried again next time).
bool run(platform::KeyValueStore& store, int profileId);

} // namespace curriculum_migration
