#pragma once
#include <cstdint>

// The states of level play. Lives beside the timer, which masks on it, so neither the timer nor the
// stones reach up into level play for it.
enum class GameState : int32_t {
    None = 0,
    LoadLevel = 1,
    LoadSegment = 2,
    ThoughtBubbleAnimation = 3,
    SegmentIdle = 4,
    CollectLetters = 5,
    LetterComingToMonster = 6,
    EatingLetter = 7,
    SegmentWinAnimation = 8,
    SegmentLoseAnimation = 9,
    LevelWinAnimation = 10,
    EndSegment = 11,
};
