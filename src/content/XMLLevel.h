#pragma once
#include "content/Level.h"
#include "content/MonsterInputType.h"
#include "content/Segment.h"
#include "platform/Routine.h"
#include "platform/XmlError.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A level document ("XMLLevel" root) and the reader of one document into a Level.
//
// A document that is missing, malformed or cannot be played (no segment, more than five, a segment
// that asks for nothing) is refused with one log line naming it; the level it was read into is left
// as it was and failed() tells the caller to leave that level out of play.
class XMLLevel {
public:
    MonsterInputType monsterInputType = MonsterInputType::Letter;
    std::optional<std::string> CollectableMonster;
    int HideCallout = 0;
    bool ShuffleSegment = false;
    std::optional<std::string> LevelTemplete; // read and not used: colours come from the default template
    float SegmentTime = 0;
    int StoneType = 0;
    std::vector<Segment> Segments;
    int LettersGroup = 0;

    // One "Level: ..., FileName: ..., Max Points: ..." line per level read.
    static inline std::string LevelMaxScore;

    static constexpr const char* kRoot = "XMLLevel";
    // An error that quotes the document (a value that does not parse) is cut to this many bytes.
    static constexpr size_t kMaxQuotedBytes = 300;

    template <class V> void fields(V& v) {
        v.attr("monsterInputType", monsterInputType);
        v.attr("CollectableMonster", CollectableMonster);
        v.attr("HideCallout", HideCallout);
        v.attr("ShuffleSegment", ShuffleSegment);
        v.attr("LevelTemplete", LevelTemplete);
        v.attr("SegmentTime", SegmentTime);
        v.attr("StoneType", StoneType);
        v.attr("LettersGroup", LettersGroup);
        v.elem("Segments", Segments, "Segment");
    }

    // The packaged document at `levelPath`, letting a frame pass before and after reading it.
    platform::Routine LoadFromResources(int levelId, std::string levelPath, std::shared_ptr<Level> level,
                                        const Level* templete);
    // The same at once.
    bool LoadFromResources2(int levelId, const std::string& levelPath, Level& level, const Level* templete);
    // The document fetched from `levelUrl`; a fetch that takes longer than `timeoutSeconds` fails.
    platform::Routine LoadFromWebResponse(int levelId, std::string levelUrl, std::shared_ptr<Level> level,
                                          const Level* templete, double timeoutSeconds);
    // Reads one document into `level`; `levelPath` only names it in log lines.
    bool SerializeLevelFromXML(int levelId, const std::string& levelPath, std::string_view bytes,
                               Level& level, const Level* templete);

    bool failed() const { return mFailed; }
    const std::string& error() const { return mError; }

    static int calcLetterMaxScore(const Level& level);
    static int calcWordMaxScore(const Level& level);
    static int maxScore(const Level& level);
    // Binds `bytes` to `out` and checks every number against LevelBounds: the first problem, with its
    // position in `document`, or none. The reader and the content check read documents this way.
    static std::optional<platform::xml::XmlError> read(std::string_view bytes, std::string_view document,
                                                       XMLLevel& out);
    // Why a document that reads well still cannot be played, or nothing: the first of reasons().
    static std::optional<std::string> unplayable(const XMLLevel& doc);
    // Every reason a document cannot be played, which the game and the content check share: no segment
    // or more than play holds, a segment that asks for nothing, one too short to be won, one that asks
    // for a letter no stone carries.
    static std::vector<std::string> reasons(const XMLLevel& doc);
    // The shortest segment a child can win, in seconds.
    static constexpr float kMinSegmentSeconds = 5;

private:
    void fail(const std::string& document, const std::string& why);
    static void loadCollectableMonster(const std::string& name, Level& level);

    bool mFailed = false;
    std::string mError;
};
