#pragma once
#include "minigames/MonsterPettingZone.h"
#include "platform/Math.h"

#include <string>
#include <string_view>
#include <vector>

// Where a monster can be petted, per growth stage, as Gameplay/Petting/zones.xml lists it
// (tools/art/petting.py writes it from the figures): circles in the figure's 512-pixel picture, y down,
// in the order of their lessons.
class MonsterPettingZoneTable {
public:
    using Lesson = MonsterPettingZone::TutorialType;
    struct Spot {
        std::string name;
        bool tap = false, stroke = false;
        int value = 1;
        Lesson lesson = Lesson::Swipe;
        platform::Vec2 centre{};
        float radius = 0;
    };

    static constexpr const char* kPath = "Gameplay/Petting/zones";

    // The zones of a monster at a stage; a stage that is not listed takes the nearest one listed. A
    // monster the document does not know, or a document that cannot be read, gets one zone over the
    // whole body that takes taps and strokes, with a log line, so the game can still be won.
    static std::vector<Spot> zonesFor(const std::string& monsterType, int stage);
    // The same from a document's text; an empty list and `error` set when the monster has no usable zone.
    static std::vector<Spot> read(std::string_view xml, const std::string& monsterType, int stage,
                                  std::string* error);
    static Spot wholeBody();
};
