/*
 * Turns the tab-separated pronunciation table into typed clips and keeps the result for lookups.
 * parse works on text alone, joining each word with its picture from the couples document. read
 * loads both texts through Resources, parses them on the first request for an asset root and
 * caches the list with a set of its names. all and known both go through read, so whichever is
 * called first pays for the loading.
 */
#include "content/RecordableClips.h"

#include "platform/Log.h"
#include "platform/Resources.h"

#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace {

std::map<std::string, std::string> wordPictures(const std::string& couples) {
    std::map<std::string, std::string> pictures;
    pugi::xml_document doc;
    // Text that does not parse gives an empty map, which leaves words without pictures but still
    // listed.
    if (!doc.load_buffer(couples.data(), couples.size())) return pictures;
    // Keys are the voice attributes as written, so they must equal a clip's full path,
    // "Sounds/Voice/" included; when a voice occurs twice, the later couple wins.
    for (pugi::xml_node group : doc.child("MemoryGameCouples").children("group"))
        for (pugi::xml_node couple : group.children("couple"))
            pictures[couple.attribute("voice").as_string()] = couple.attribute("picture").as_string();
    return pictures;
}

std::string afterLast(const std::string& text, char c) {
    const size_t at = text.rfind(c);
    return at == std::string::npos ? text : text.substr(at + 1);
}

} // namespace

std::vector<RecordableClip> RecordableClips::parse(const std::string& table, const std::string& couples) {
    const auto pictures = wordPictures(couples);
    std::vector<RecordableClip> out;
    std::istringstream in(table);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');)
            cells.push_back(cell);
        // getline yields no cell after a trailing tab, so a row whose third cell is empty counts
        // two cells and is dropped. The name is checked because it becomes part of a resource
        // path.
        if (cells.size() < 3 || cells[0].empty() || !platform::Resources::isSafePath(cells[0])) continue;
        RecordableClip clip;
        clip.name = cells[0];
        clip.path = kVoiceFolder + clip.name;
        clip.girl = cells[1] == "girl";
        clip.text = cells[2];
        // Drops the five characters of "Girl/" so both forms are sorted by the same prefixes; name
        // and path keep the folder. Without "girl" in the second cell the prefix stays and the
        // clip ends up a Phrase.
        const std::string base =
            clip.girl && clip.name.starts_with("Girl/") ? clip.name.substr(5) : clip.name;
        const std::string last = afterLast(base, '/');
        if (base.starts_with("Letters/")) {
            clip.kind = RecordableClip::Kind::Letter;
            clip.glyph = last;
        } else if (base.starts_with("LetterSounds/")) {
            clip.kind = RecordableClip::Kind::LetterSound;
            clip.glyph = clip.text;
        } else if (base.starts_with("Words/")) {
            clip.kind = RecordableClip::Kind::Word;
            clip.glyph = clip.text;
            // Looked up by the full path, so a girl's form finds a picture only if the couples
            // name that very clip.
            if (auto it = pictures.find(clip.path); it != pictures.end()) clip.picture = it->second;
        } else if (base.starts_with("Numbers/")) {
            clip.kind = RecordableClip::Kind::Number;
            clip.glyph = last;
        } else {
            clip.kind = RecordableClip::Kind::Phrase;
            // A girl's row named "Girl/Praise/good job" has the base "Praise/good job" and gets
            // the caption "good job (girl)".
            clip.caption = last + (clip.girl ? " (girl)" : "");
        }
        out.push_back(std::move(clip));
    }
    return out;
}

namespace {
struct Read {
    std::vector<RecordableClip> clips;
    std::set<std::string> names;
};
// Once per asset folder (a test may point the game at another).
const Read& read() {
    // Entries are never erased and map nodes do not move, so references handed out by all stay
    // valid when another root is added.
    static std::map<std::string, Read> byRoot;
    const std::string root = platform::Resources::root().string();
    auto it = byRoot.find(root);
    if (it != byRoot.end()) return it->second;
    Read r;
    const auto table = platform::Resources::loadText(RecordableClips::kTable);
    if (!table)
        platform::Log::info(std::string("Recordings: no clip table - '") + RecordableClips::kTable + "'");
    const auto couples = platform::Resources::loadText("Gameplay/MemoryGame/couples.xml");
    // A missing text is parsed as empty, and that result is cached too: a table added later under
    // the same root is not noticed.
    r.clips = RecordableClips::parse(table ? *table : "", couples ? *couples : "");
    for (const auto& clip : r.clips)
        r.names.insert(clip.name);
    return byRoot.emplace(root, std::move(r)).first->second;
}
} // namespace

const std::vector<RecordableClip>& RecordableClips::all() {
    return read().clips;
}

bool RecordableClips::known(const std::string& name) {
    return read().names.count(name) > 0;
}
