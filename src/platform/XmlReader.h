#pragma once
#include "platform/XmlError.h"
#include "platform/XmlValue.h"

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace platform::xml {

template <class T, class V>
concept Record = requires(T& t, V& v) {
    t.fields(v);
};

template <class> inline constexpr bool kUnbindable = false;

// What all readers of one document share: its name and bytes for error positions, and the first
// error, after which every reader stops.
struct ReadContext {
    std::string_view document;
    std::string_view bytes;
    std::optional<XmlError> error;

    void fail(pugi::xml_node at, std::string message);
};

// Fills a record from one element: each field call looks its name up among the element's
// attributes or child elements. Absent names leave the field as it is; names the record does not
// ask for are never looked at.
class XmlReader {
public:
    XmlReader(pugi::xml_node node, ReadContext& context) : node_(node), ctx_(context) {}

    template <Scalar T> void attr(const char* name, T& field) {
        if (failed()) return;
        if (auto a = node_.attribute(name)) parse(a.value(), field, node_, attributeLabel(name));
    }
    template <Scalar T> void attr(const char* name, std::optional<T>& field) {
        if (failed()) return;
        auto a = node_.attribute(name);
        if (!a) return;
        T value{};
        if (parse(a.value(), value, node_, attributeLabel(name))) field = std::move(value);
    }

    // A child element: its text for a scalar field, its attributes and children for a record.
    template <class T> void elem(const char* name, T& field) {
        if (failed()) return;
        if (auto child = node_.child(name)) readNode(child, field);
    }
    template <class T> void elem(const char* name, std::optional<T>& field) {
        if (failed()) return;
        auto child = node_.child(name);
        if (!child) return;
        T value{};
        readNode(child, value);
        if (!failed()) field = std::move(value);
    }

    // A list element holding one `itemName` child per item, in order; other children are ignored.
    template <class T> void elem(const char* name, std::vector<T>& items, const char* itemName) {
        if (failed()) return;
        if (auto list = node_.child(name)) readItems(list, itemName, items);
    }
    // The same, telling an absent list (none) from an empty one.
    template <class T>
    void elem(const char* name, std::optional<std::vector<T>>& items, const char* itemName) {
        if (failed()) return;
        auto list = node_.child(name);
        if (!list) return;
        std::vector<T> read;
        readItems(list, itemName, read);
        if (!failed()) items = std::move(read);
    }

    // The element's own text.
    template <Scalar T> void text(T& field) {
        if (failed()) return;
        readNode(node_, field);
    }

private:
    bool failed() const { return ctx_.error.has_value(); }
    std::string attributeLabel(const char* name) const;
    std::string textLabel(pugi::xml_node node) const;
    static pugi::xml_node textNode(pugi::xml_node node);
    static std::string textOf(pugi::xml_node node);

    template <Scalar T>
    bool parse(std::string_view text, T& field, pugi::xml_node at, const std::string& label) {
        if (parseScalar(text, field)) return true;
        ctx_.fail(at, label + ": \"" + std::string(text) + "\" is not " + expectedForm<T>());
        return false;
    }

    template <class T> void readNode(pugi::xml_node node, T& field) {
        if constexpr (Scalar<T>) {
            const pugi::xml_node at = textNode(node);
            parse(textOf(node), field, at ? at : node, textLabel(node));
        } else if constexpr (Record<T, XmlReader>) {
            XmlReader inner(node, ctx_);
            field.fields(inner);
        } else {
            static_assert(kUnbindable<T>, "a field must be a scalar, a record with fields(), an optional of "
                                          "one, or a vector given with its item element name");
        }
    }

    template <class T> void readItems(pugi::xml_node list, const char* itemName, std::vector<T>& items) {
        for (auto item = list.child(itemName); item && !failed(); item = item.next_sibling(itemName))
            readNode(item, items.emplace_back());
    }

    pugi::xml_node node_;
    ReadContext& ctx_;
};

} // namespace platform::xml
