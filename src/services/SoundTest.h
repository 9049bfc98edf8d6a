#pragma once
#include "platform/Component.h"

#include <filesystem>
#include <set>
#include <string>

// A developer check: when switched on it walks every segment of every loaded level and logs each
// request whose voice clip is missing. With `MoveNotUsed` it also moves the clips of the developer's
// voice folders that no level asks for into a "NotUsed" folder beside them.
class SoundTest : public platform::Component {
public:
    bool TryLetter = true;
    bool TryLetterInWord = true;
    bool TryWord = true;
    bool MoveNotUsed = false;
    // The developer's letter and word voice folders (files named like the clips); empty: none.
    std::filesystem::path LettersFolder;
    std::filesystem::path WordsFolder;

    void OnEnable() override;

private:
    void moveNotUsed(const std::filesystem::path& folder, const std::string& clipFolder,
                     const std::set<std::string>& met) const;
};
