#pragma once
#include <array>
#include <string>

// The grown-ups' question: a number from 100 to 999 written out in words, in English and in Arabic,
// whose three digits are tapped in order. Reading it takes an adult a moment; a child who cannot read
// and taps at random gets through one time in a thousand.
struct GateQuestion {
    static constexpr int kLowest = 100, kHighest = 999, kDigits = 3;

    int number = kLowest;
    std::string english, arabic;

    // A new question from the game's chance.
    static GateQuestion random();
    static GateQuestion of(int number);
    // The digit to tap at position `i` (0 is the hundreds).
    int digit(int i) const;

    static std::string englishWords(int number);
    static std::string arabicWords(int number);
};
