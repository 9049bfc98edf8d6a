/*
 * Parses a letter table with pugixml and collects the entries that would shape wrongly. The order
 * of the passes matters: the letter rows fill the set of known letters, the replacements yield the
 * ligatures, and the exception lists are then held against both. Checker writes straight into the
 * result being built, so a finding from its tests or from the loops lands in one list in the order
 * it was met. A document that does not parse gives back an empty result, with neither letters nor
 * problems.
 */
#include "tools/LetterTableCheck.h"

#include "platform/Text.h"
#include "platform/Xml.h"

#include <pugixml.hpp>

namespace {

bool arabicLetter(char32_t c) {
    return c >= 0x0621 && c <= 0x06FF;
}

// A joined form: an Arabic letter or one of the presentation forms.
bool arabicForm(char32_t c) {
    // The joined forms lie outside the basic block: beh is U+0628, but its initial form U+FE91
    // passes by the last range. That range ends at U+FEFC, which keeps out U+FEFF, the byte order
    // mark.
    return arabicLetter(c) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

// Holds views and a reference and owns nothing, so the bytes, the document name and the result
// must outlive it.
struct Checker {
    std::string_view bytes, document;
    LetterTableCheck& out;

    void problem(pugi::xml_node at, const std::string& why) {
        // pugixml gives the offset of an element's name, just behind its '<', so the step back
        // makes the position point at the tag itself. An unknown offset is -1 and is clamped to
        // the start of the document.
        std::ptrdiff_t offset = at.offset_debug();
        if (offset > 0 && bytes[static_cast<size_t>(offset) - 1] == '<') --offset;
        out.problems.push_back(
            platform::xml::XmlError::at(document, bytes,
                                        static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)), why)
                .text());
    }

    // The text of `node`'s child `name` as one character that `ok` takes, else a problem.
    bool oneCharacter(pugi::xml_node node, const char* name, bool (*ok)(char32_t), const std::string& what) {
        const pugi::xml_node child = node.child(name);
        const std::u32string text = platform::text::toUtf32(child.text().as_string());
        // A missing child has no position of its own, so its row is named instead.
        const pugi::xml_node at = child ? child : node;
        if (text.empty())
            problem(at, what + ": <" + name + "> is " + (child ? "empty" : "missing"));
        else if (text.size() > 1)
            problem(at, what + ": <" + name + "> \"" + child.text().as_string() +
                            "\" is more than one character");
        else if (!ok(text[0]))
            problem(at, what + ": <" + name + "> \"" + child.text().as_string() + "\" (U+" +
                            platform::text::hexCodePoints(child.text().as_string()) +
                            ") is not an Arabic letter");
        else
            return true;
        return false;
    }

    // Every character of `text` is Arabic and there is one at least.
    bool arabicText(pugi::xml_node at, const std::string& text, const std::string& what) {
        // Counted in code points, not bytes: one Arabic letter takes two bytes or more in UTF-8.
        const std::u32string chars = platform::text::toUtf32(text);
        if (chars.empty()) {
            problem(at, what + " is empty: the letters it replaces would vanish");
            return false;
        }
        for (char32_t c : chars)
            if (!arabicForm(c)) {
                // Names the first foreign character and stops, so one text gives one problem
                // however many it holds.
                problem(at, what + " \"" + text + "\" holds U+" +
                                platform::text::hexCodePoints(platform::text::toUtf8(std::u32string(1, c))) +
                                ", which is not Arabic");
                return false;
            }
        return true;
    }
};

} // namespace

LetterTableCheck LetterTableCheck::of(std::string_view bytes, std::string_view document) {
    LetterTableCheck result;
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8)) return result;
    Checker c{bytes, document, result};
    const pugi::xml_node root = doc.document_element();

    const pugi::xml_node letters = root.child("letters");
    int n = 0;
    for (pugi::xml_node letter : letters.children("letter")) {
        const std::string what = "letter " + std::to_string(++n);
        bool ok = c.oneCharacter(letter, "r", arabicForm, what);
        // The call stands before "&& ok" on purpose: the other way round, the first bad form would
        // short-circuit the rest and hide their problems.
        for (const char* form : {"f", "m", "l"})
            ok = c.oneCharacter(letter, form, arabicForm, what) && ok;
        // A row with a bad form is left out of the letters, so an exception that names it is
        // reported as well.
        if (!ok) continue;
        const std::u32string key = platform::text::toUtf32(letter.child("r").text().as_string());
        if (!result.letters.insert(key).second)
            c.problem(letter, what + " (" + letter.child("r").text().as_string() + ") is in the table twice");
    }
    // n counts bad rows too, so this is said when there are no rows at all, not when all of them
    // failed.
    if (n == 0) c.problem(letters ? letters : root, "the table has no letters: nothing would be joined");

    std::set<std::u32string> ligatures;
    n = 0;
    for (pugi::xml_node replace : root.child("reaplace").children("letter")) {
        const std::string what = "replacement " + std::to_string(++n);
        const pugi::xml_node from = replace.child("from"), to = replace.child("to");
        // A missing <from> or <to> reads as empty text and is reported at the row. The first bad
        // side skips the row, so its ligature is not collected.
        if (!c.arabicText(from ? from : replace, from.text().as_string(), what + ": <from>")) continue;
        if (!c.arabicText(to ? to : replace, to.text().as_string(), what + ": <to>")) continue;
        ligatures.insert(platform::text::toUtf32(to.text().as_string()));
    }

    // Without exceptions every letter would join the next one: د and ر too.
    for (const char* list : {"exceptions", "superExceptions"}) {
        const pugi::xml_node node = root.child(list);
        // Just the first list is required; a missing or empty second one passes, as the loop below
        // then has nothing to visit.
        if (std::string_view(list) == "exceptions" && !node.child("l")) {
            c.problem(node ? node : root, std::string("the table has no <") + list +
                                              ">: every letter would join the one after it");
            continue;
        }
        // Made anew for each list, so a letter may stand in both but not twice in one.
        std::set<std::u32string> seen;
        for (pugi::xml_node entry : node.children("l")) {
            const std::string text = entry.text().as_string();
            const std::u32string key = platform::text::toUtf32(text);
            const std::string what = std::string("an entry of <") + list + ">";
            // One character is asked for first because the sets are searched by the whole text. A
            // replacement whose <to> has two characters can therefore not be matched by an entry
            // here.
            if (key.size() != 1)
                c.problem(entry, what + " \"" + text + "\" is not one character");
            else if (!result.letters.contains(key) && !ligatures.contains(key))
                c.problem(entry,
                          what + " \"" + text + "\" is no letter of the table nor a ligature it makes");
            else if (!seen.insert(key).second)
                c.problem(entry, what + " \"" + text + "\" is listed twice");
        }
    }
    return result;
}
