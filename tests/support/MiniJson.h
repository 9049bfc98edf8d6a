#pragma once
#include <optional>
#include <string>
#include <vector>

// Just enough of a JSON reader for tests to read back what the game wrote.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;  // array items, or object values
    std::vector<std::string> keys; // object keys, in document order

    const JsonValue* find(const std::string& key) const;
};

// The whole of `text` must be one JSON value (surrounding white space allowed).
std::optional<JsonValue> parseJson(const std::string& text);
