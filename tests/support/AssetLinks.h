#pragma once
#include "content/LevelFiles.h"

#include <filesystem>

namespace testing_support {

// Makes `root` the asset folder `assets` by links, all but its level folder, which is made empty for the
// caller to fill; returns that level folder.
inline std::filesystem::path linkAllButLevels(const std::filesystem::path& assets,
                                              const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(assets))
        if (entry.path().filename() != "Gameplay")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    fs::create_directory(root / "Gameplay");
    for (const auto& entry : fs::directory_iterator(assets / "Gameplay"))
        if (entry.path().filename() != "Levels")
            fs::create_symlink(entry.path(), root / "Gameplay" / entry.path().filename());
    const fs::path levels = root / LevelFiles::kFolder;
    fs::create_directories(levels);
    return levels;
}

} // namespace testing_support
