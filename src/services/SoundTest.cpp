/*
 * Runs once per enabling, over the levels held by the current play host. The first pass logs
 * missing clips for the request kinds switched on. The optional second pass gathers the clip names
 * the levels ask for and compares the files of both developer folders against that set.
 */
#include "services/SoundTest.h"

#include "content/Level.h"
#include "content/LevelLoadHost.h"
#include "content/VoiceCheck.h"
#include "content/VoiceClipPath.h"
#include "platform/Log.h"
#include "shared/PlayHost.h"

#include <set>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Every clip name the levels ask for, under its folder ("Sounds/Voice/Letters/ب").
std::set<std::string> clipsAskedFor(const std::vector<std::shared_ptr<Level>>& levels) {
    std::set<std::string> met;
    for (const auto& level : levels)
        if (level)
            for (const auto& segment : level->Segments)
                met.insert(VoiceClipPath::forSegment(level->monsterInputType, segment));
    return met;
}
} // namespace

void SoundTest::OnEnable() {
    // The level play controller holds the loaded levels.
    auto* host = dynamic_cast<LevelLoadHost*>(PlayHost::current());
    // A failed cast and an absent host both give null, so this one check covers both.
    if (!host) return;
    const auto& levels = host->getLevelList();
    const VoiceCheck::Kinds kinds{TryLetter, TryLetterInWord, TryWord};
    for (size_t i = 0; i < levels.size(); ++i) {
        // Skipping inside the loop keeps the numbering: the level at index 4 is logged as level 5
        // even after an empty slot.
        if (!levels[i]) continue;
        for (const auto& missing :
             VoiceCheck::missingIn(levels[i]->monsterInputType, levels[i]->Segments, kinds))
            platform::Log::warning(std::string(VoiceCheck::kindLabel(missing.kind)) + "Sound is missing - '" +
                                   missing.path + "' - level " + std::to_string(i + 1) + ", segment " +
                                   std::to_string(missing.segment + 1));
    }
    if (!MoveNotUsed) return;
    // The Try flags play no part here, so switching a kind off silences its warnings without
    // making its clips count as unused.
    const auto met = clipsAskedFor(levels);
    moveNotUsed(LettersFolder, "Sounds/Voice/Letters/", met);
    moveNotUsed(WordsFolder, "Sounds/Voice/Words/", met);
}

void SoundTest::moveNotUsed(const fs::path& folder, const std::string& clipFolder,
                            const std::set<std::string>& met) const {
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return;
    const fs::path aside = folder / "NotUsed";
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // Directories are passed over, which also leaves the "NotUsed" folder of an earlier run
        // alone.
        if (!entry.is_regular_file()) continue;
        // The key is the clip folder plus the file name without its extension, matching the form
        // the set holds, such as "Sounds/Voice/Letters/ب".
        if (met.count(clipFolder + entry.path().stem().string())) continue;
        fs::create_directories(aside, ec);
        fs::rename(entry.path(), aside / entry.path().filename(), ec);
        if (ec)
            platform::Log::warning("SoundTest: could not move '" + entry.path().string() +
                                   "': " + ec.message());
        else
            platform::Log::info("SoundTest: not used, moved aside - '" + entry.path().string() + "'");
    }
}
