/*
 * Fills the game's level slots from packaged documents or from a level server. LoadLevelsXML()
 * walks the slots in index order over several frames, while LoadLevelXML() reads one packaged
 * document at once; both leave the parsing to an XMLLevel. They share the refused indexes in
 * GameContext: a document that fails is entered there, and isLevelPlayable() then turns down later
 * requests for it. A level that reads well goes through noteTutorialLevel(), which may record its
 * index for the tutorial.
 */
#include "content/XMLTool.h"

#include "content/LevelFiles.h"
#include "content/TutorialSettings.h"
#include "content/XMLLetters.h"
#include "content/XMLLevel.h"
#include "game/GameContext.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/XmlValue.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

using platform::Log;

void XMLTool::configureNetPath(const std::optional<std::string>& commandLine) {
    std::string path;
    if (const char* env = std::getenv("ALIFBA_NET_PATH")) path = env;
    // The command line is applied last, so it wins over the environment; a --net-path given as an
    // empty string clears the address.
    if (commandLine) path = *commandLine;
    // An address ending in "//" loses both slashes, since serverUrl() puts its own before
    // "level3.xml".
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    NetPath = path;
}

bool XMLTool::isLevelsFromNetwork(const LevelLoadHost& host) {
    if (!host.wantsLevelServer()) return false;
    if (NetPath.empty()) {
        Log::warning("Level server asked for, but no address is set (--net-path URL or ALIFBA_NET_PATH): "
                     "reading the packaged levels");
        return false;
    }
    return true;
}

int XMLTool::countLevels() {
    const LevelFiles files = LevelFiles::find(platform::Resources::root());
    // A problem that leaves no level at all is an error; with some levels found it is a warning
    // and the count still stands.
    if (auto problem = files.problem())
        files.count == 0 ? Log::error(*problem) : Log::warning(*problem);
    else
        Log::info(files.summary());
    return files.count;
}

double XMLTool::fetchBudgetSeconds(size_t levels) {
    return GameContext::current().fetchSecondsPerLevel * static_cast<double>(levels);
}

std::chrono::seconds XMLTool::loadTimeLimit(int levels) {
    // Whole-number arithmetic: 40 levels give 60 + 120 / 2 = 120 s, 3 levels give 60 + 9 / 2 = 64
    // s. A negative count is taken as 0 and leaves the floor.
    return kLoadTimeFloor + std::chrono::seconds(std::max(levels, 0) * 3 / 2);
}

std::string XMLTool::packagedPath(int index) {
    return std::string(LevelFiles::kFolder) + "/level" + std::to_string(index);
}

std::string XMLTool::serverUrl(int index) {
    return NetPath + "/level" + std::to_string(index) + ".xml";
}

platform::Routine XMLTool::LoadLevelsXML(LevelLoadHost& host) {
    auto& levels = host.getLevelList();
    const double t0 = platform::Time::realtimeSinceStartup();
    const bool network = isLevelsFromNetwork(host);
    const double budget = fetchBudgetSeconds(levels.size());
    std::vector<int> outOfTime;
    // Held by reference across the waits below, so the context that is current here must outlive
    // this routine.
    const auto& clock = GameContext::current().loadClock;
    auto now = [&clock] { return clock ? clock() : platform::Time::realtimeSinceStartup(); };
    double sliceStart = now();
    for (size_t i = 0; i < levels.size(); ++i) {
        const int index = static_cast<int>(i);
        // A level already read on demand may be in play: its stones point into it, so it stays.
        if (levels[i]) {
            noteTutorialLevel(index, *levels[i]);
            continue;
        }
        // What is left of the whole budget also caps the single fetch: with a 2 s timeout and 0.5
        // s left, the fetch gets 0.5 s. From 0 down, the slots still empty are refused without a
        // fetch and gathered into one log line.
        const double budgetLeft = t0 + budget - platform::Time::realtimeSinceStartup();
        if (network && budgetLeft <= 0) {
            GameContext::current().refusedLevels.insert(index);
            outOfTime.push_back(index);
            continue;
        }
        auto level = std::make_shared<Level>();
        levels[i] = level;
        XMLLevel doc;
        if (network)
            co_await doc.LoadFromWebResponse(
                index + 1, serverUrl(index), level, host.getDefaultLevelTempletes(),
                std::min(GameContext::current().fetchTimeoutSeconds, budgetLeft));
        else
            doc.LoadFromResources2(index + 1, packagedPath(index), *level, host.getDefaultLevelTempletes());
        // A frame passes between documents, never inside one, so a slice can overrun by the length
        // of one read. The slice starts again after the wait, or the time spent waiting would
        // count as reading.
        if (!network && now() - sliceStart >= kLoadShareOfFrameSeconds) {
            co_await platform::NextFrame();
            sliceStart = now();
        }
        if (doc.failed()) {
            // Emptying the slot and noting the index belong together: with the slot alone emptied,
            // LoadLevelXML() would read the same bad document again.
            levels[i] = nullptr;
            GameContext::current().refusedLevels.insert(index);
            continue;
        }
        noteTutorialLevel(index, *level);
    }
    if (!outOfTime.empty())
        Log::error("Level server: the load took its " + platform::xml::formatDouble(budget) +
                   " s; left out of play: level indexes " + indexRuns(outOfTime));
    Log::info(XMLLevel::LevelMaxScore);
    host.onLevelsLoaded();
    Log::info("Loaded Time: " + platform::xml::formatDouble(platform::Time::realtimeSinceStartup() - t0));
    co_await platform::NextFrame();
}

std::shared_ptr<Level> XMLTool::LoadLevelXML(int LevelId, LevelLoadHost& host) {
    if (!isLevelPlayable(LevelId)) return nullptr;
    Log::info("Reading: " + std::to_string(LevelId));
    auto level = std::make_shared<Level>();
    XMLLevel doc;
    // Also in level server mode: a fetch cannot finish at once, and the packaged level is the best
    // stand-in for a slot the bulk load has not reached.
    if (!doc.LoadFromResources2(LevelId + 1, packagedPath(LevelId), *level,
                                host.getDefaultLevelTempletes())) {
        GameContext::current().refusedLevels.insert(LevelId);
        return nullptr;
    }
    noteTutorialLevel(LevelId, *level);
    return level;
}

bool XMLTool::isLevelPlayable(int index) {
    return !GameContext::current().refusedLevels.contains(index);
}

void XMLTool::noteTutorialLevel(int index, const Level& level) {
    // 0 means "not found yet", so a first level of a kind at index 0 leaves room for the next one.
    if (TutorialSettings::TutorialLetterInWordLevel == 0 &&
        level.monsterInputType == MonsterInputType::LetterInWord)
        TutorialSettings::TutorialLetterInWordLevel = index;
    if (TutorialSettings::TutorialWordLevel == 0 && level.monsterInputType == MonsterInputType::Word)
        TutorialSettings::TutorialWordLevel = index;
}

platform::Routine XMLTool::LoadLettersXML() {
    XMLLetters letters;
    co_await letters.LoadFromResources(XMLLetters::kPath);
    co_await platform::NextFrame();
}
