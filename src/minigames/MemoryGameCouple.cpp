/*
 * Reads couples of a letter and a picture from an XML document into numbered groups, and decides
 * whether two cards go together. readGroups loads the text, has parseGroups build the couples and
 * then looks for the assets they name. Problems are only logged, so a caller gets whatever could
 * be read, which may be empty groups.
 */
#include "minigames/MemoryGameCouple.h"

#include "platform/Log.h"
#include "platform/Resources.h"

#include <pugixml.hpp>

// One card has to be the stone and the other the picture. Letters are compared rather than
// objects, so when two couples share a letter, either stone goes with either picture. Where a
// letter is empty, only the two sides of one couple match.
bool MemoryGameCouple::matches(const MemoryGameCouple& a, int placeA, const MemoryGameCouple& b, int placeB) {
    if (placeA == placeB) return false;
    if (a.letter.empty() || b.letter.empty()) return &a == &b;
    return a.letter == b.letter;
}

namespace {

// Only warns; the couple stays in its group.
void checkThere(const std::string& path, const std::vector<std::string>& extensions, const char* what) {
    if (path.empty() || !platform::Resources::locate(path, extensions))
        platform::Log::warning(std::string("Memory game: the ") + what + " is missing - '" + path + "'");
}

} // namespace

MemoryGameCouple::Groups MemoryGameCouple::parseGroups(std::string_view bytes, std::string_view document) {
    Groups groups;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
    const pugi::xml_node root = doc.child("MemoryGameCouples");
    if (!parsed || !root) {
        // A well-formed document with another root has no parse error to describe, so the
        // description is added only when parsing failed.
        platform::Log::error("Memory game: '" + std::string(document) + "' is not a couples document" +
                             (parsed ? std::string() : std::string(" (") + parsed.description() + ")"));
        return groups;
    }
    const std::string stone = root.attribute("stone").as_string();
    for (pugi::xml_node group : root.children("group")) {
        // A missing or non-numeric id reads as 0 and is left out below.
        const int id = group.attribute("id").as_int(0);
        if (id < 1 || id > kGroups) {
            platform::Log::warning("Memory game: a group numbered " + std::to_string(id) + " in '" +
                                   std::string(document) + "' is left out");
            continue;
        }
        for (pugi::xml_node node : group.children("couple")) {
            auto couple = std::make_shared<MemoryGameCouple>();
            couple->letter = node.attribute("letter").as_string();
            couple->word = node.attribute("word").as_string();
            couple->image1 = stone;
            couple->image2 = node.attribute("picture").as_string();
            couple->matchClip = node.attribute("voice").as_string();
            // Ids count from 1, indexes from 0. Two group elements with the same id add to one
            // list.
            groups[size_t(id - 1)].push_back(std::move(couple));
        }
    }
    return groups;
}

MemoryGameCouple::Groups MemoryGameCouple::readGroups(std::string_view path) {
    const std::optional<std::string> text = platform::Resources::loadText(path);
    if (!text) {
        platform::Log::error("Memory game: the couples are missing - '" + std::string(path) + "'");
        return {};
    }
    Groups groups = parseGroups(*text, path);
    bool stoneChecked = false;
    for (const auto& group : groups)
        for (const auto& couple : group) {
            // parseGroups gives all couples the same stone, so one check is enough and a missing
            // stone is reported once.
            if (!stoneChecked) checkThere(couple->image1, {".svg", ".png"}, "letter stone");
            stoneChecked = true;
            checkThere(couple->image2, {".svg", ".png"}, "picture");
            checkThere(couple->matchClip, {".ogg", ".wav"}, "voice");
        }
    return groups;
}
