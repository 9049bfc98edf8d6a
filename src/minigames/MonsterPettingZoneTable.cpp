/*
 * Reads petting zones from XML text and makes sure that the caller of zonesFor gets at least one.
 * zonesFor loads the text; read picks the monster's stage, keeps its usable zones and reports why
 * a list came back empty. That reason ends up in the log line when the whole-body zone steps in.
 */
#include "minigames/MonsterPettingZoneTable.h"

#include "platform/Log.h"
#include "platform/Resources.h"

#include <climits>
#include <cstdlib>
#include <pugixml.hpp>

namespace {

using Spot = MonsterPettingZoneTable::Spot;
using Lesson = MonsterPettingZoneTable::Lesson;

Lesson lessonNamed(std::string_view name, bool tap) {
    if (name == "Tap") return Lesson::Tap;
    if (name == "Swipe") return Lesson::Swipe;
    if (name == "None") return Lesson::None;
    // No lesson named: the hand shows what the zone takes.
    return tap ? Lesson::Tap : Lesson::Swipe;
}

// Fills the spot and tells whether it can be used: it needs a known kind and a positive radius. A
// kind of "both" with no lesson named teaches the tap.
bool readZone(const pugi::xml_node& z, Spot& spot) {
    const std::string kind = z.attribute("kind").as_string();
    spot.name = z.attribute("name").as_string("Zone");
    spot.tap = kind == "tap" || kind == "both";
    spot.stroke = kind == "stroke" || kind == "both";
    spot.value = z.attribute("value").as_int(1);
    spot.lesson = lessonNamed(z.attribute("tutorial").as_string(), spot.tap);
    spot.centre = {z.attribute("x").as_float(), z.attribute("y").as_float()};
    spot.radius = z.attribute("r").as_float();
    return (spot.tap || spot.stroke) && spot.radius > 0;
}

} // namespace

Spot MonsterPettingZoneTable::wholeBody() {
    Spot body;
    body.name = "Body";
    body.tap = body.stroke = true;
    body.value = 1;
    body.lesson = Lesson::Tap;
    // Covers pixels 106 to 406 across and 190 to 490 down, inside the 512-pixel picture.
    body.centre = {256, 340};
    body.radius = 150;
    return body;
}

std::vector<Spot> MonsterPettingZoneTable::read(std::string_view xml, const std::string& monsterType,
                                                int stage, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return std::vector<Spot>{};
    };
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return fail("the document is not well-formed XML");
    const pugi::xml_node root = doc.child("PettingZones");
    if (!root) return fail("the document's root is not PettingZones");
    pugi::xml_node nearest;
    int distance = INT_MAX;
    for (pugi::xml_node m : root.children("monster")) {
        if (monsterType != m.attribute("type").as_string()) continue;
        for (pugi::xml_node s : m.children("stage")) {
            const int d = std::abs(s.attribute("n").as_int() - stage);
            // The strict comparison keeps the earlier entry on a tie: with stages 1 and 3 listed,
            // stage 2 takes whichever comes first in the document.
            if (d < distance) {
                distance = d;
                nearest = s;
            }
        }
    }
    if (!nearest) return fail("no zones for the monster " + monsterType);
    std::vector<Spot> spots;
    for (pugi::xml_node z : nearest.children("zone")) {
        Spot spot;
        if (readZone(z, spot)) spots.push_back(std::move(spot));
    }
    if (spots.empty()) return fail("no zone of the monster " + monsterType + " takes a tap or a stroke");
    return spots;
}

std::vector<Spot> MonsterPettingZoneTable::zonesFor(const std::string& monsterType, int stage) {
    // This text is logged only when the document cannot be loaded, since read sets its own reason
    // for each empty list.
    std::string error = "the document is missing";
    std::vector<Spot> spots;
    if (auto text = platform::Resources::loadText(kPath)) spots = read(*text, monsterType, stage, &error);
    if (spots.empty()) {
        platform::Log::warning(std::string("Petting zones (") + kPath + "): " + error +
                               "; the whole body is one zone");
        spots.push_back(wholeBody());
    }
    return spots;
}
