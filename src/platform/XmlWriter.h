#pragma once
#include "platform/XmlReader.h"
#include "platform/XmlValue.h"

#include <optional>
#include <pugixml.hpp>
#include <vector>

namespace platform::xml {

// The reverse of XmlReader over the same field list: every plain field is written, an optional one
// only when it holds a value, so that the written document reads back to an equal record.
class XmlWriter {
public:
    explicit XmlWriter(pugi::xml_node node) : node_(node) {}

    template <Scalar T> void attr(const char* name, const T& field) {
        node_.append_attribute(name).set_value(formatScalar(field).c_str());
    }
    template <Scalar T> void attr(const char* name, const std::optional<T>& field) {
        if (field) attr(name, *field);
    }

    template <class T> void elem(const char* name, const T& field) {
        writeNode(node_.append_child(name), field);
    }
    template <class T> void elem(const char* name, const std::optional<T>& field) {
        if (field) elem(name, *field);
    }

    template <class T> void elem(const char* name, const std::vector<T>& items, const char* itemName) {
        auto list = node_.append_child(name);
        for (const auto& item : items)
            writeNode(list.append_child(itemName), item);
    }
    template <class T>
    void elem(const char* name, const std::optional<std::vector<T>>& items, const char* itemName) {
        if (items) elem(name, *items, itemName);
    }

    template <Scalar T> void text(const T& field) { writeNode(node_, field); }

    // Writes a scalar as the element's text, a record as its attributes and children.
    template <class T> static void writeNode(pugi::xml_node node, const T& field) {
        if constexpr (Scalar<T>) {
            const std::string text = formatScalar(field);
            if (!text.empty()) node.append_child(pugi::node_pcdata).set_value(text.c_str());
        } else if constexpr (Record<T, XmlWriter>) {
            XmlWriter inner(node);
            // fields() lists members by non-const reference for the reader; writing only reads them.
            const_cast<T&>(field).fields(inner);
        } else {
            static_assert(kUnbindable<T>, "a field must be a scalar, a record with fields(), an optional of "
                                          "one, or a vector given with its item element name");
        }
    }

private:
    pugi::xml_node node_;
};

} // namespace platform::xml
