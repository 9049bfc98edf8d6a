#include "platform/XmlReader.h"

namespace platform::xml {

void ReadContext::fail(pugi::xml_node at, std::string message) {
    if (error) return;
    std::ptrdiff_t offset = at.offset_debug();
    if (offset < 0) offset = 0;
    // An element's offset is that of its name; point at its '<' as an editor would.
    const auto pos = static_cast<std::size_t>(offset);
    if (at.type() == pugi::node_element && pos > 0 && pos <= bytes.size() && bytes[pos - 1] == '<') --offset;
    error = XmlError::at(document, bytes, static_cast<std::size_t>(offset), std::move(message));
}

std::string XmlReader::attributeLabel(const char* name) const {
    return std::string("attribute \"") + name + "\" of <" + node_.name() + ">";
}

std::string XmlReader::textLabel(pugi::xml_node node) const {
    return std::string("text of <") + node.name() + ">";
}

pugi::xml_node XmlReader::textNode(pugi::xml_node node) {
    for (auto child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) return child;
    return {};
}

// All text and CDATA directly inside the element, so a comment in the middle does not cut it short.
std::string XmlReader::textOf(pugi::xml_node node) {
    std::string text;
    for (auto child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}

} // namespace platform::xml
