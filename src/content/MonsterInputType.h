#pragma once
#include "platform/XmlValue.h"

#include <array>
#include <cstdint>

// What the monster asks for in every segment of a level.
enum class MonsterInputType : int32_t {
    Letter = 0,
    LetterInWord = 1,
    Word = 2,
    SoundWord = 3,
    SoundLetter = 4,
};

// Level documents write the kind by member name.
constexpr std::array<platform::xml::EnumName<MonsterInputType>, 5> xmlEnumNames(MonsterInputType) {
    return {{{MonsterInputType::Letter, "Letter"},
             {MonsterInputType::LetterInWord, "LetterInWord"},
             {MonsterInputType::Word, "Word"},
             {MonsterInputType::SoundWord, "SoundWord"},
             {MonsterInputType::SoundLetter, "SoundLetter"}}};
}

// Every branch on the kind uses this split: a word is fed letter by letter, a letter kind takes one stone.
constexpr bool isWordKind(MonsterInputType t) {
    return t == MonsterInputType::Word || t == MonsterInputType::SoundWord;
}
constexpr bool isLetterKind(MonsterInputType t) {
    return !isWordKind(t);
}
