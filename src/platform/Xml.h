#pragma once
// Reading and writing the game's XML documents (levels, the letter table) into plain records.
//
// A record lists its fields once; the same list drives reading and writing:
//
//   struct Stone {
//       std::string spawnId;
//       float speed = 0;
//       bool loop = false;
//       std::string value;
//       template <class V> void fields(V& v) {
//           v.attr("spawnId", spawnId);   // attribute of the record's element
//           v.attr("speed", speed);
//           v.attr("loop", loop);
//           v.text(value);                // the element's own text
//       }
//   };
//   struct Segment {
//       std::optional<std::vector<Stone>> Stones;  // none when <Stones> is absent
//       std::vector<std::string> letters;          // absent and empty both read as empty
//       Kind kind{};                               // an enum with xmlEnumNames (XmlValue.h)
//       template <class V> void fields(V& v) {
//           v.elem("Stones", Stones, "string");    // <Stones><string .../>...</Stones>
//           v.elem("MonsterRequiredLetters", letters, "string");
//           v.attr("kind", kind);
//       }
//   };
//
//   Segment s;
//   if (auto error = platform::xml::read(bytes, "Gameplay/Levels/level0", "Segment", s))
//       platform::Log::error(error->text());
//   std::string saved = platform::xml::write(s, "Segment");
//
// Field kinds: std::string, bool, integers, float/double, enums with a name table, records with
// fields(), std::optional of any of these, and std::vector of scalars or records (with the list
// element's name and its item elements' name). A single elem() takes the first child of that name.
#include "platform/XmlError.h"
#include "platform/XmlReader.h"
#include "platform/XmlWriter.h"

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace platform::xml {

// Deeper than any document the game reads (a level is four elements deep).
inline constexpr int kMaxDepth = 32;

// Parses the document and checks that its root element is `rootName` in no namespace and that no
// element is nested more than kMaxDepth deep. On failure
// the context holds the error and the returned node is empty.
pugi::xml_node openDocument(pugi::xml_document& doc, ReadContext& context, const char* rootName);
std::string saveDocument(const pugi::xml_document& doc);

// Reads `bytes` into `out`. Returns the error instead when the document is malformed, has another
// root, or holds a value that does not parse; `out` is then left untouched. Nothing is logged here:
// the caller knows whether a failure is worth a log line or a message in the content check.
template <class R>
std::optional<XmlError> read(std::string_view bytes, std::string_view document, const char* rootName,
                             R& out) {
    pugi::xml_document doc;
    ReadContext context{document, bytes, std::nullopt};
    const pugi::xml_node root = openDocument(doc, context, rootName);
    if (!root) return context.error;
    R record{};
    XmlReader reader(root, context);
    record.fields(reader);
    if (context.error) return context.error;
    out = std::move(record);
    return std::nullopt;
}

// The record as a UTF-8 document with the root element `rootName`.
template <class R> std::string write(const R& record, const char* rootName) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    XmlWriter::writeNode(doc.append_child(rootName), record);
    return saveDocument(doc);
}

} // namespace platform::xml
