#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The level documents an asset folder holds: Gameplay/Levels/level0.xml, level1.xml, ... The levels are
// the unbroken run from index 0; the first index without a document ends it, and documents past that
// gap are not read. The game, the content check and the autoplay all count their levels here.
struct LevelFiles {
    static constexpr const char* kFolder = "Gameplay/Levels";

    // Levels 0 to count - 1; count is also the first index without a document.
    int count = 0;
    // Indexes of the documents found past the gap, ascending: none are read.
    std::vector<int> ignored;

    // Looks at the names in `assets`/Gameplay/Levels and opens nothing. Only a regular file (or a link
    // to one) named level<N>.xml, N written as play writes it, is a level document.
    static LevelFiles find(const std::filesystem::path& assets);
    // "level7.xml"
    static std::string fileName(int index);

    // What is wrong with the run, in one line: no level at all, or documents left out past a gap.
    std::optional<std::string> problem() const;
    // The line the game logs when there is nothing wrong.
    std::string summary() const;
};

// Ascending indexes as runs: "3 to 39", "3, 5 to 39"; or of what `name` makes of each index,
// "level3.xml, level5.xml to level39.xml".
std::string indexRuns(
    const std::vector<int>& indexes,
    const std::function<std::string(int)>& name = [](int i) { return std::to_string(i); });
