/*
 * Checks the numbers in a level document against a table of limits and reports the first one
 * outside its range. LevelBounds::check parses the bytes and walks the elements in document order,
 * and checkAttributes looks up each attribute through find. For a bad value, attributeOffset
 * searches the raw bytes for the attribute, so the error can point at its place in the text.
 */
#include "content/LevelBounds.h"

#include "content/StoredFacts.h"
#include "platform/XmlValue.h"

#include <array>
#include <limits>
#include <pugixml.hpp>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kSeconds = LevelBounds::kMaxSeconds;

// A level's letter group is stored when it is won: it takes the stored fact's range.
constexpr const stored_facts::Fact* kLetterGroup = stored_facts::named("LastLetterGroup");

// Rows are keyed by element and attribute together, which is why SegmentTime can appear under both
// XMLLevel and Segment. Both ends of a range are allowed values, and an infinite end leaves that
// side open.
constexpr std::array<NumberBound, 11> kBounds = {{
    {"XMLLevel", "LettersGroup", kLetterGroup->low, kLetterGroup->high, "a letter group, which is stored"},
    {"XMLLevel", "SegmentTime", -kInf, kSeconds, "a segment time in seconds"},
    {"XMLLevel", "HideCallout", -kInf, 1000, "a number of blinks"},
    {"Segment", "SegmentTime", -kInf, kSeconds, "a segment time in seconds"},
    {"string", "delayIn", -kInf, kSeconds, "a delay in seconds"},
    {"string", "delayRepet", -kInf, kSeconds, "a delay in seconds"},
    {"string", "hideAfter", -kInf, kSeconds, "a time in seconds"},
    {"string", "speed", -kInf, 100000, "a speed in canvas units per second"},
    {"string", "hideAfterBlinks", -kInf, 1000, "a number of blinks"},
    // 100 and above all mean "always"; only a value that is no number at all cannot be used.
    {"string", "chanceToShow", -kInf, kInf, "a chance in percent"},
    {"string", "bonusScore", 0, 1000000, "points"},
}};

// Infinite ends are spelled out here; finite ones go through the XML number formatter.
std::string formatBound(double v) {
    if (v == kInf) return "INF";
    if (v == -kInf) return "-INF";
    return platform::xml::formatDouble(v);
}

// The byte offset of the attribute's name inside the element's start tag.
std::size_t attributeOffset(std::string_view bytes, pugi::xml_node node, std::string_view name) {
    const std::ptrdiff_t start = node.offset_debug();
    // pugixml gives a negative offset when it has no source position; the error then points at the
    // start of the document.
    if (start < 0) return 0;
    std::size_t at = static_cast<std::size_t>(start);
    const std::size_t tagEnd = bytes.find('>', at);
    while ((at = bytes.find(name, at)) != std::string_view::npos && at < tagEnd) {
        const char before = at > 0 ? bytes[at - 1] : ' ';
        std::size_t after = at + name.size();
        while (after < bytes.size() && (bytes[after] == ' ' || bytes[after] == '\t' || bytes[after] == '\n'))
            ++after;
        // The name may also turn up inside a longer name or a value, so a hit counts only with
        // whitespace before it and '=' after it, spaces allowed between. In `<string myspeed="1"
        // speed="9">` the first "speed" follows a 'y' and is passed over; the second is returned.
        if ((before == ' ' || before == '\t' || before == '\n' || before == '\r') && after < bytes.size() &&
            bytes[after] == '=')
            return at;
        at += name.size();
    }
    // No match in the tag: the element's own position is still close enough to find the place.
    return static_cast<std::size_t>(start);
}

std::optional<platform::xml::XmlError> checkAttributes(pugi::xml_node node, std::string_view bytes,
                                                       std::string_view document) {
    for (const pugi::xml_attribute a : node.attributes()) {
        const NumberBound* bound = LevelBounds::find(node.name(), a.name());
        if (!bound) continue;
        const auto value = platform::xml::parseNumber<double>(a.value());
        // A value that is no number is the reader's to refuse, with its own message.
        if (!value) continue;
        // Written as a test for being inside: every comparison with NaN is false, so NaN does not
        // reach the continue and is refused.
        if (*value >= bound->min && *value <= bound->max) continue;
        std::string quoted = a.value();
        // Keeps a very long number from flooding the message.
        if (quoted.size() > 40) quoted = quoted.substr(0, 40) + "...";
        return platform::xml::XmlError::at(document, bytes, attributeOffset(bytes, node, a.name()),
                                           std::string("attribute \"") + a.name() + "\" of <" + node.name() +
                                               ">: \"" + quoted + "\" is outside what play can use (" +
                                               std::string(bound->why) + " from " + formatBound(bound->min) +
                                               " to " + formatBound(bound->max) + ")");
    }
    return std::nullopt;
}

} // namespace

const NumberBound* LevelBounds::find(std::string_view element, std::string_view attribute) {
    // Names must match exactly, case included. The returned pointer refers to the constant table,
    // so callers may keep it.
    for (const NumberBound& b : kBounds)
        if (b.element == element && b.attribute == attribute) return &b;
    return nullptr;
}

std::optional<platform::xml::XmlError> LevelBounds::check(std::string_view bytes, std::string_view document) {
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8))
        return std::nullopt;
    // Every element in document order, walked without recursion however deep the document goes.
    const pugi::xml_node root = doc.document_element();
    for (pugi::xml_node node = root; node;) {
        // The walk also passes through text nodes, which carry no attributes to check.
        if (node.type() == pugi::node_element)
            if (auto error = checkAttributes(node, bytes, document)) return error;
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            continue;
        }
        // Climbs until some ancestor has a next sibling, but not above the root. For a root
        // holding b and d, with c inside b, the order is root, b, c; then c climbs to b, whose
        // sibling is d, and from d the climb reaches the root and the walk ends.
        while (node != root && !node.next_sibling())
            node = node.parent();
        if (node == root) break;
        node = node.next_sibling();
    }
    return std::nullopt;
}
