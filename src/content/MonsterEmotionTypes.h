#pragma once
#include <cstdint>

// How a ready monster feels about the child; NONE means "not read from storage yet".
enum class MonsterEmotionTypes : int32_t {
    NONE = -1,
    Happy = 0,
    Angry = 1,
    Bored = 2,
    Sad = 3,
};
