/*
 * Picks a number, spells it out in English and Arabic, and gives its digits one at a time for
 * checking. Both spellings split off the hundreds and leave the rest to a helper for numbers below
 * a hundred, which reads the word tables. The number is clamped before it is spelled, so the words
 * and the digits agree and the table lookups stay in range.
 */
#include "parents/GateQuestion.h"

#include "platform/Random.h"

#include <algorithm>

namespace {

const std::array<const char*, 20> kEnglishOnes = {"zero",    "one",     "two",       "three",    "four",
                                                  "five",    "six",     "seven",     "eight",    "nine",
                                                  "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                                  "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the first two entries stay empty because numbers below 20 are taken
// whole from the ones table.
const std::array<const char*, 10> kEnglishTens = {"",      "",      "twenty",  "thirty", "forty",
                                                  "fifty", "sixty", "seventy", "eighty", "ninety"};

// Counting forms, as a number is read aloud on its own.
const std::array<const char*, 20> kArabicOnes = {"صفر",      "واحد",    "اثنان",    "ثلاثة",      "أربعة",
                                                 "خمسة",     "ستة",     "سبعة",     "ثمانية",     "تسعة",
                                                 "عشرة",     "أحد عشر", "اثنا عشر", "ثلاثة عشر",  "أربعة عشر",
                                                 "خمسة عشر", "ستة عشر", "سبعة عشر", "ثمانية عشر", "تسعة عشر"};
const std::array<const char*, 10> kArabicTens = {"",      "",     "عشرون", "ثلاثون", "أربعون",
                                                 "خمسون", "ستون", "سبعون", "ثمانون", "تسعون"};
const std::array<const char*, 10> kArabicHundreds = {"",        "مائة",   "مئتان",   "ثلاثمائة", "أربعمائة",
                                                     "خمسمائة", "ستمائة", "سبعمائة", "ثمانمائة", "تسعمائة"};

// Expects 0 to 99. For 47 it joins entry 4 of the tens and entry 7 of the ones into "forty-seven";
// 40 gets no hyphen.
std::string englishBelowHundred(int n) {
    if (n < 20) return kEnglishOnes[n];
    std::string words = kEnglishTens[n / 10];
    if (n % 10) words += std::string("-") + kEnglishOnes[n % 10];
    return words;
}

// Arabic reads the ones before the tens: "سبعة وأربعون" is seven and forty.
std::string arabicBelowHundred(int n) {
    if (n < 20) return kArabicOnes[n];
    if (n % 10 == 0) return kArabicTens[n / 10];
    return std::string(kArabicOnes[n % 10]) + " و" + kArabicTens[n / 10];
}

} // namespace

GateQuestion GateQuestion::random() {
    return of(platform::Random::Range(kLowest, kHighest + 1));
}

GateQuestion GateQuestion::of(int number) {
    GateQuestion q;
    q.number = std::clamp(number, kLowest, kHighest);
    q.english = englishWords(q.number);
    q.arabic = arabicWords(q.number);
    return q;
}

int GateQuestion::digit(int i) const {
    // For 347: 347 / 100 is 3, 34 % 10 is 4 and 347 % 10 is 7. Any other position gives the units.
    switch (i) {
    case 0:
        return number / 100;
    case 1:
        return number / 10 % 10;
    default:
        return number % 10;
    }
}

std::string GateQuestion::englishWords(int n) {
    if (n < 100) return englishBelowHundred(n);
    std::string words = std::string(kEnglishOnes[n / 100]) + " hundred";
    // 347 gives "three hundred and forty-seven"; a round 300 stops at "three hundred", without
    // "and zero".
    if (n % 100) words += " and " + englishBelowHundred(n % 100);
    return words;
}

std::string GateQuestion::arabicWords(int n) {
    if (n < 100) return arabicBelowHundred(n);
    // The hundreds have whole words of their own, so nothing is put together from a digit and
    // "hundred" as in English. Expects n up to 999, the table's last entry.
    std::string words = kArabicHundreds[n / 100];
    if (n % 100) words += " و" + arabicBelowHundred(n % 100);
    return words;
}
