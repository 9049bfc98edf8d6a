/*
 * Brings a level document from the assets or the web into a Level. Each loader gets the text and
 * passes it to SerializeLevelFromXML, which parses it, checks its bounds, asks whether it can be
 * played, and only then fills the Level. A failure is kept in mFailed and mError and logged, and
 * the next successful load clears both. The score functions work out the most points a filled
 * Level can give, which is noted in LevelMaxScore.
 */
#include "content/XMLLevel.h"

#include "content/GameplaySettings.h"
#include "content/LevelBounds.h"
#include "content/MonsterTypeNames.h"
#include "game/GameContext.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/WebRequest.h"
#include "platform/Xml.h"
#include "platform/XmlValue.h"

#include <algorithm>
#include <limits>
#include <map>

using platform::Log;

namespace {

// A segment's own time wins when it is above zero; otherwise the level's time holds.
float segmentTime(const Segment& segment, const Level& level) {
    return segment.SegmentTime > 0 ? segment.SegmentTime : level.SegmentTime;
}

// A score past what an int holds is shown as the largest int rather than wrapping round.
int scoreOf(double points) {
    // The clamp runs on the double, before the cast, because casting a value outside the range of
    // int is undefined.
    return static_cast<int>(std::clamp(points, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

// What every won segment gives before the letters: success, the early start and the time left.
int segmentBase(const Segment& segment, const Level& level) {
    // Time is counted in whole seconds: 12.7 s left gives 12 times PuzzleLeftTimeScore. The clamp
    // bounds the value before it becomes an int and is multiplied.
    return GameplaySettings::successScore(level.monsterInputType) + GameplaySettings::ShuterButtonAddScore_1 +
           GameplaySettings::PuzzleLeftTimeScore *
               static_cast<int>(std::clamp(segmentTime(segment, level), 0.0f,
                                           static_cast<float>(LevelBounds::kMaxSeconds)));
}

} // namespace

// Reading and parsing fall in separate frames. The path is taken by value and the level is shared
// so that both outlive the waits; templete is a plain pointer, so its owner must keep it alive
// until the routine ends.
platform::Routine XMLLevel::LoadFromResources(int levelId, std::string levelPath,
                                              std::shared_ptr<Level> level, const Level* templete) {
    std::optional<std::string> text = platform::Resources::loadText(levelPath);
    co_await platform::NextFrame();
    if (!text) {
        fail(levelPath, "the document is missing");
        co_return;
    }
    SerializeLevelFromXML(levelId, levelPath, *text, *level, templete);
    co_await platform::NextFrame();
}

bool XMLLevel::LoadFromResources2(int levelId, const std::string& levelPath, Level& level,
                                  const Level* templete) {
    std::optional<std::string> text = platform::Resources::loadText(levelPath);
    if (!text) {
        fail(levelPath, "the document is missing");
        return false;
    }
    return SerializeLevelFromXML(levelId, levelPath, *text, level, templete);
}

platform::Routine XMLLevel::LoadFromWebResponse(int levelId, std::string levelUrl,
                                                std::shared_ptr<Level> level, const Level* templete,
                                                double timeoutSeconds) {
    Log::info("begin xml: " + levelUrl);
    const auto request = platform::WebRequest::get(levelUrl, timeoutSeconds);
    // The routine's own handle keeps the request alive; the wait only looks at it. (A shared pointer
    // captured in a co_await expression is released once too often by this compiler.)
    platform::WebRequest* pending = request.get();
    // The wait itself drives the request: poll is called at each look, and isDone is read straight
    // after it.
    co_await platform::WaitUntil([pending] {
        pending->poll();
        return pending->isDone();
    });
    if (!request->succeeded()) {
        fail(levelUrl, "the fetch failed: " + request->error());
        co_return;
    }
    co_await platform::NextFrame();
    SerializeLevelFromXML(levelId, levelUrl, request->text(), *level, templete);
    co_await platform::NextFrame();
}

bool XMLLevel::SerializeLevelFromXML(int levelId, const std::string& levelPath, std::string_view bytes,
                                     Level& level, const Level* templete) {
    XMLLevel doc;
    // The document is read into its own record, so a malformed or unplayable one returns before
    // any field of level has been changed.
    if (auto error = read(bytes, levelPath, doc)) {
        mFailed = true;
        mError = error->text();
        Log::error("Level left out of play: " + mError);
        return false;
    }
    // Parsing alone does not make a level winnable; this catches a well-formed document that asks
    // for more letters than its stones carry.
    if (auto why = unplayable(doc)) {
        fail(levelPath, *why);
        return false;
    }
    level.levelId = levelId;
    level.lettersGroup = doc.LettersGroup;
    level.monsterInputType = doc.monsterInputType;
    level.hideCallout = doc.HideCallout;
    level.shuffleSegment = doc.ShuffleSegment;
    level.StoneType = doc.StoneType;
    // The default is settled here, so segmentTime can fall back on level.SegmentTime without
    // knowing about CountdownDefault.
    level.SegmentTime = doc.SegmentTime > 0 ? doc.SegmentTime : GameplaySettings::CountdownDefault;
    if (doc.CollectableMonster && !doc.CollectableMonster->empty())
        loadCollectableMonster(*doc.CollectableMonster, level);
    level.Segments = std::move(doc.Segments);

    // maxScore reads the id, the kind, the time and the segments from level, so this must follow
    // the assignments above; doc.Segments has been moved from by now. Each successful load appends
    // one line to the text.
    LevelMaxScore += "Level: " + std::to_string(levelId) + ",  FileName: " + levelPath +
                     ",  Max Points: " + std::to_string(maxScore(level)) + "\n";
    level.LoadTemplete(templete);
    Log::info("LoadLevel" + levelPath);
    mFailed = false;
    mError.clear();
    return true;
}

void XMLLevel::loadCollectableMonster(const std::string& name, Level& level) {
    // A name that is no monster, or a monster without its asset, awards nothing; the level still plays.
    for (std::string_view member : kMonsterTypeNames) {
        if (name != member) continue;
        // Monster assets belong to the monster model; the whole game installs how one is loaded.
        const auto& load = GameContext::current().loadMonsterAsset;
        // With no loader installed, the level keeps its segments and is loaded without a word in
        // the log. A loader that returns nothing does get a warning.
        if (!load) return;
        const std::string path = "Gameplay/Monsters/" + name;
        level.CollectableMonster = load(path);
        if (!level.CollectableMonster) Log::warning("Collectable monster is missing - '" + path + "'");
        return;
    }
    if (name != "none") Log::warning("Collectable monster is unknown - '" + Log::shorten(name, 80) + "'");
}

std::optional<platform::xml::XmlError> XMLLevel::read(std::string_view bytes, std::string_view document,
                                                      XMLLevel& out) {
    // Parsing fills a local record, and out is assigned only once the bounds check has passed too,
    // so a caller's record is unchanged after an error.
    XMLLevel doc;
    if (auto error = platform::xml::read(bytes, document, kRoot, doc)) {
        error->message = Log::shorten(error->message, kMaxQuotedBytes);
        return error;
    }
    if (auto error = LevelBounds::check(bytes, document)) return error;
    out = std::move(doc);
    return std::nullopt;
}

// Play needs just one reason to refuse a level, so the first in document order is enough; reasons
// gives the full list.
std::optional<std::string> XMLLevel::unplayable(const XMLLevel& doc) {
    auto all = reasons(doc);
    if (all.empty()) return std::nullopt;
    return all.front();
}

std::vector<std::string> XMLLevel::reasons(const XMLLevel& doc) {
    std::vector<std::string> out;
    // Play keeps one success flag per segment in five slots and reads the first request of each.
    const size_t n = doc.Segments.size();
    if (n == 0 || n > static_cast<size_t>(Level::kMaxSegments))
        out.push_back("the level has " + std::to_string(n) + " segments; it needs 1 to " +
                      std::to_string(Level::kMaxSegments));
    // The same fallback as at load, worked out from the document because no Level has been filled
    // yet: segment, then level, then CountdownDefault.
    const float levelTime = doc.SegmentTime > 0 ? doc.SegmentTime : GameplaySettings::CountdownDefault;
    for (size_t i = 0; i < n; ++i) {
        const Segment& segment = doc.Segments[i];
        const std::string where = "segment " + std::to_string(i + 1);
        if (segment.MonsterRequiredLetters.empty()) {
            out.push_back(where + " asks for nothing (MonsterRequiredLetters is empty)");
            // The letter checks below read the first request, so an empty segment must be left
            // here; the remaining segments are still checked.
            continue;
        }
        const float time = segment.SegmentTime > 0 ? segment.SegmentTime : levelTime;
        if (time < kMinSegmentSeconds)
            out.push_back(where + ": lasts " + platform::xml::formatFloat(time) + " s; a segment needs " +
                          platform::xml::formatFloat(kMinSegmentSeconds) + " s to be won");
        // A letter request needs its first letter once; a word needs each of its letters as often as
        // it has them.
        std::map<std::string, int> needed;
        // The word ب, ا, ب needs ب twice and ا once. With a single ب stone it is reported as asked
        // for 2 times with 1 stone. For a letter request, entries after the first are not counted.
        if (isWordKind(doc.monsterInputType))
            for (const auto& letter : segment.MonsterRequiredLetters)
                ++needed[letter];
        else
            needed[segment.MonsterRequiredLetters[0]] = 1;
        for (const auto& [wanted, count] : needed) {
            const std::string& letter = wanted; // a lambda cannot name a structured binding in clang 14
            const auto carried = std::count_if(segment.Stones.begin(), segment.Stones.end(),
                                               [&](const Stone& s) { return s.value == letter; });
            if (carried < count)
                out.push_back(where + ": asks for " + letter + " " + std::to_string(count) +
                              " time(s) but only " + std::to_string(carried) + " stone(s) carry it");
        }
    }
    return out;
}

void XMLLevel::fail(const std::string& document, const std::string& why) {
    mFailed = true;
    mError = document + ": " + why;
    Log::error("Level left out of play: " + mError);
}

// Supposes that equal stones are taken in one run. With three ب and two ت stones and ب asked for,
// the combos give (3-1)+(2-1) = 3 times LetterComboScore, and the asked letter adds 3 times
// LetterInComboScore. Boosters are left out of the counts. The level bonus is applied once, to the
// sum of all segments.
int XMLLevel::calcLetterMaxScore(const Level& level) {
    int total = 0;
    for (const Segment& segment : level.Segments) {
        total += segmentBase(segment, level);
        std::map<std::string, int> counts;
        for (const Stone& stone : segment.Stones)
            if (!stone.isBooster()) ++counts[stone.value];
        const std::string* asked =
            segment.MonsterRequiredLetters.empty() ? nullptr : &segment.MonsterRequiredLetters[0];
        for (const auto& [value, c] : counts) {
            total += (c - 1) * GameplaySettings::LetterComboScore;
            // A lone stone makes no combo, so it earns the plain LetterScore instead of the combo
            // rate.
            if (asked && value == *asked)
                total += c == 1 ? GameplaySettings::LetterScore : c * GameplaySettings::LetterInComboScore;
        }
    }
    const float r = static_cast<float>(total);
    // The bonus grows with the level's index: level 0 gets none, and level 10 gets ten times
    // LevelScoreFactor of the sum on top.
    return scoreOf(r + r * (GameplaySettings::LevelScoreFactor * static_cast<float>(level.levelId)));
}

// Each segment counts its word once: a word of four letters gives 3 times LetterComboScore and 4
// times LetterInWordComboScore. Unlike the letter score, the bonus is applied per segment and the
// running total is cut to a whole number each time. A request has at least one letter here, as
// unplayable refuses an empty one.
int XMLLevel::calcWordMaxScore(const Level& level) {
    int total = 0;
    for (const Segment& segment : level.Segments) {
        const int n = static_cast<int>(segment.MonsterRequiredLetters.size());
        const float b =
            static_cast<float>(segmentBase(segment, level) + (n - 1) * GameplaySettings::LetterComboScore +
                               n * GameplaySettings::LetterInWordComboScore);
        // The sum is formed as a double and clamped after each segment, so the total stops at the
        // largest int.
        total = scoreOf(static_cast<double>(total) +
                        (b + b * (GameplaySettings::LevelScoreFactor * static_cast<float>(level.levelId))));
    }
    return total;
}

int XMLLevel::maxScore(const Level& level) {
    return isWordKind(level.monsterInputType) ? calcWordMaxScore(level) : calcLetterMaxScore(level);
}
