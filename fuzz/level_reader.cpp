// The level reader over any bytes: the document is read, checked against the bounds, scored and, when
// it reads, written back and read again, which must give the same level.
#include "content/XMLLevel.h"
#include "platform/Log.h"
#include "platform/Xml.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::Log::clear();
    XMLLevel::LevelMaxScore.clear();
    Level level;
    XMLLevel reader;
    if (!reader.SerializeLevelFromXML(1, "fuzz", bytes, level, nullptr)) return 0;
    for (Segment& segment : level.Segments) {
        for (int i = -1; i <= static_cast<int>(segment.MonsterRequiredLetters.size()); ++i)
            segment.GetFixRequiredLetters(i);
        for (Stone& stone : segment.Stones) {
            stone.spawnIds();
            stone.FixValue();
            Stone::CreateBooster(stone);
        }
        segment.valueForAnalitics(level.monsterInputType);
    }
    level.ShuffleSegments();
    if (XMLLevel::maxScore(level) < 0) std::abort();

    // What was read writes back into a document that reads again.
    XMLLevel doc;
    if (XMLLevel::read(bytes, "fuzz", doc)) std::abort();
    const std::string written = platform::xml::write(doc, XMLLevel::kRoot);
    XMLLevel again;
    if (auto error = XMLLevel::read(written, "written", again)) std::abort();
    if (again.Segments.size() != doc.Segments.size()) std::abort();
    return 0;
}
