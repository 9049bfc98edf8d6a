#include "platform/Xml.h"

#include <cstring>
#include <string>

namespace platform::xml {

namespace {
struct StringSink : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};
// The deepest element of the document, found without recursion, and the first element past `limit`.
pugi::xml_node tooDeep(pugi::xml_node root, int limit) {
    int depth = 1;
    for (pugi::xml_node node = root; node;) {
        if (depth > limit) return node;
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        while (node && node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (!node || node == root) break;
        node = node.next_sibling();
    }
    return {};
}
} // namespace

pugi::xml_node openDocument(pugi::xml_document& doc, ReadContext& context, const char* rootName) {
    // Whitespace-only text is kept when it is an element's only content: a stone may carry a blank.
    const auto result =
        doc.load_buffer(context.bytes.data(), context.bytes.size(),
                        pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) {
        context.error = XmlError::at(context.document, context.bytes, static_cast<std::size_t>(result.offset),
                                     std::string("malformed XML: ") + result.description());
        return {};
    }
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), rootName) != 0) {
        context.fail(root, std::string("root element is <") + root.name() + ">, expected <" + rootName + ">");
        return {};
    }
    // The readers bind a fixed depth; a document nested past it is no level or table of ours, and the
    // walks that look at every element must not be led down a path of unbounded length.
    if (const pugi::xml_node deep = tooDeep(root, kMaxDepth)) {
        context.fail(deep, "elements are nested more than " + std::to_string(kMaxDepth) + " deep");
        return {};
    }
    if (const auto ns = root.attribute("xmlns"); ns && *ns.value() != '\0') {
        context.fail(root, std::string("root element <") + rootName + "> is in the namespace \"" +
                               ns.value() + "\", expected none");
        return {};
    }
    return root;
}

std::string saveDocument(const pugi::xml_document& doc) {
    StringSink sink;
    doc.save(sink, "  ", pugi::format_default, pugi::encoding_utf8);
    return sink.out;
}

} // namespace platform::xml
