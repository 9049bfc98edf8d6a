/*
 * Reads the letter table document, checks it and installs it in RTL, then points TextShaper at RTL
 * so that content text comes out joined. The routine, the one-step load and the file load differ
 * in how they fetch the bytes and all end in SerializeLevelFromXML. That method gathers everything
 * in local containers first and writes to RTL after the last check, so a rejected table leaves the
 * installed one in place.
 */
#include "content/XMLLetters.h"

#include "content/TextShaper.h"

#include "content/RTL.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Xml.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace {

std::optional<std::string> readAsset(std::string_view path) {
    auto bytes = platform::Resources::loadText(path);
    // An unsafe path has already been logged by Resources.
    if (!bytes && platform::Resources::isSafePath(path))
        platform::Log::error("Letter table is missing - '" + std::string(path) + "'");
    return bytes;
}

// The text must not be empty, since front() of an empty string is undefined; callers check for
// that first. Units after the first are ignored.
char16_t firstUnit(const std::string& utf8) {
    return platform::text::toUtf16(utf8).front();
}

} // namespace

// The path is taken by value because the routine outlives the call that starts it and reads the
// path again after the first wait.
platform::Routine XMLLetters::LoadFromResources(std::string path) {
    std::optional<std::string> bytes = readAsset(path);
    co_await platform::NextFrame();
    const bool installed = bytes && SerializeLevelFromXML(path, *bytes);
    // The game waits for a table before it shows words; with none to be had it plays unjoined rather
    // than wait for ever. A table read before stays.
    if (!installed && !RTL::letters) RTL::installUnshaped("the letter table '" + path + "' cannot be used");
    co_await platform::NextFrame();
}

bool XMLLetters::SerializeLevelFromXML(std::string_view path, std::string_view bytes) {
    const std::string where(path);
    // The document is bound to this record's own lists, so the loops below read members that have
    // just been filled.
    if (auto error = platform::xml::read(bytes, path, "XMLLetters", *this)) {
        error->message = platform::Log::shorten(error->message, 300);
        platform::Log::error("Letter table " + error->text());
        return false;
    }

    std::unordered_map<char16_t, RTLLetter> table;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const RTLLetter& letter = letters[i];
        if (letter.r.empty()) {
            platform::Log::error("Letter table " + where + ": letter " + std::to_string(i + 1) +
                                 " has no \"r\"");
            return false;
        }
        // emplace refuses a key that is already there. Rows clash when their first code units are
        // equal, even if the rest of their "r" differs.
        if (!table.emplace(firstUnit(letter.r), letter).second) {
            platform::Log::error("Letter table " + where + ": letter '" + letter.r + "' (" +
                                 platform::text::hexCodePoints(letter.r) + ") is listed twice");
            return false;
        }
    }
    // Reduces a list of strings to their first code units, in order, and stops with a log line at
    // the first empty entry; `list` only names the list in that line.
    auto firstUnits = [&](const std::vector<std::string>& entries, const char* list,
                          std::vector<char16_t>& out) {
        for (const std::string& entry : entries) {
            if (entry.empty()) {
                platform::Log::error("Letter table " + where + ": an empty entry in \"" + list + "\"");
                return false;
            }
            out.push_back(firstUnit(entry));
        }
        return true;
    };
    std::vector<char16_t> exceptionUnits;
    std::vector<char16_t> superExceptionUnits;
    if (!firstUnits(exceptions, "exceptions", exceptionUnits) ||
        !firstUnits(superExceptions, "superExceptions", superExceptionUnits))
        return false;

    if (table.empty()) platform::Log::warning("Letter table " + where + " has no letters: nothing is joined");
    // Nothing below can reject the table, so RTL receives its four parts together. The functions
    // handed to TextShaper hold no table of their own: they call RTL, which consults whatever
    // table is installed at that moment.
    RTL::letters = std::move(table);
    RTL::letterReaplace = letterReaplace;
    RTL::exceptions = std::move(exceptionUnits);
    RTL::superExceptions = std::move(superExceptionUnits);
    // From now on every letter and word the level model shows is joined.
    TextShaper::install([](const std::string& text) { return RTL::Fix(std::string_view(text)); },
                        [](const std::vector<std::string>& pieces) { return RTL::FixPieces(pieces); });
    return true;
}

bool XMLLetters::Load(std::string_view path) {
    std::optional<std::string> bytes = readAsset(path);
    // A temporary record is enough, because what shaping needs has been moved or copied into RTL
    // by the time it goes away.
    return bytes && XMLLetters{}.SerializeLevelFromXML(path, *bytes);
}

bool XMLLetters::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        platform::Log::error("Letter table is missing - '" + file.string() + "'");
        return false;
    }
    std::ostringstream bytes;
    // An empty file adds nothing here and str() is then empty, so it is left to the XML reader
    // like any other content.
    bytes << in.rdbuf();
    return XMLLetters{}.SerializeLevelFromXML(file.string(), bytes.str());
}
