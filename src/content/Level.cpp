#include "content/Level.h"

#include "platform/Random.h"

#include <chrono>
#include <random>
#include <utility>

void Level::LoadTemplete(const Level* templete) {
    if (!templete) return;
    ActiveTintColor = templete->ActiveTintColor;
    StoneLetterMainColorDefault = templete->StoneLetterMainColorDefault;
    StoneLetterMainColorSelected = templete->StoneLetterMainColorSelected;
    StoneLetterMainOutlineColorDefault = templete->StoneLetterMainOutlineColorDefault;
    StoneLetterMainOutlineColorSelected = templete->StoneLetterMainOutlineColorSelected;
}

void Level::ShuffleSegments() {
    // A new generator each time, seeded from the clock (or from the pinned chance of a test or autoplay).
    std::mt19937 rng(static_cast<std::mt19937::result_type>(platform::Random::freshSeed()));
    const size_t n = Segments.size();
    if (n < 2) return;
    for (size_t i = n - 1; i >= 1; --i) {
        std::uniform_int_distribution<size_t> pick(0, i);
        std::swap(Segments[i], Segments[pick(rng)]);
    }
}
