/*
 * Turns a JSON text into a tree of JsonValue by recursive descent. parseJson sets up a Reader,
 * whose `value` looks at the next character to choose the kind and calls itself for the contents
 * of objects and arrays. All steps share one position in the text, and a false from any of them
 * abandons the whole parse.
 */
#include "support/MiniJson.h"

#include "platform/Text.h"

#include <cstdlib>

// An object's keys and items run in parallel, so a key's index is also its value's. The first of
// two equal keys wins, and the pointer leads into this value's own items.
const JsonValue* JsonValue::find(const std::string& key) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &items[i];
    return nullptr;
}

namespace {
struct Reader {
    // A reference, so the text must outlive the Reader.
    const std::string& s;
    size_t at = 0;

    void space() {
        while (at < s.size() && (s[at] == ' ' || s[at] == '\t' || s[at] == '\n' || s[at] == '\r'))
            ++at;
    }
    // Skips white space even when the character then fails to match, so a caller can go on to try
    // another.
    bool eat(char c) {
        space();
        if (at < s.size() && s[at] == c) return ++at, true;
        return false;
    }
    // Does not skip white space, which the second half of a surrogate pair relies on: it must
    // follow directly.
    bool literal(const char* word) {
        const std::string w = word;
        if (s.compare(at, w.size(), w) != 0) return false;
        at += w.size();
        return true;
    }
    static void putUtf8(std::string& out, unsigned cp) { platform::text::appendUtf8(out, cp); }
    bool hex4(unsigned& v) {
        if (at + 4 > s.size()) return false;
        char* end = nullptr;
        const std::string digits = s.substr(at, 4);
        v = static_cast<unsigned>(std::strtoul(digits.c_str(), &end, 16));
        // strtoul stops at the first character it cannot use, so 12G4 leaves end short of four and
        // is refused.
        if (end != digits.c_str() + 4) return false;
        at += 4;
        return true;
    }
    bool string(std::string& out) {
        if (!eat('"')) return false;
        while (at < s.size()) {
            const char c = s[at++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return false; // raw control characters are not JSON
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at >= s.size()) return false;
            const char e = s[at++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned cp = 0;
                if (!hex4(cp)) return false;
                // A high surrogate counts only together with the low one after it: D83D and DE00
                // give 10000 + F400 + 200 = 1F600, all in hex.
                if (cp >= 0xD800 && cp < 0xDC00) {
                    unsigned low = 0;
                    if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                putUtf8(out, cp);
                break;
            }
            default:
                return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }
    bool value(JsonValue& v) {
        space();
        if (at >= s.size()) return false;
        const char c = s[at];
        if (c == '"') {
            v.kind = JsonValue::Kind::String;
            return string(v.text);
        }
        if (c == '{') {
            ++at;
            v.kind = JsonValue::Kind::Object;
            if (eat('}')) return true;
            // Key and item are stored only after both have been read, which keeps the two lists
            // the same length. A comma demands another member, so one just before the closing
            // brace fails.
            do {
                std::string key;
                JsonValue item;
                if (!string(key) || !eat(':') || !value(item)) return false;
                v.keys.push_back(std::move(key));
                v.items.push_back(std::move(item));
            } while (eat(','));
            return eat('}');
        }
        if (c == '[') {
            ++at;
            v.kind = JsonValue::Kind::Array;
            if (eat(']')) return true;
            do {
                JsonValue item;
                if (!value(item)) return false;
                v.items.push_back(std::move(item));
            } while (eat(','));
            return eat(']');
        }
        if (literal("true")) return v.kind = JsonValue::Kind::Bool, v.boolean = true, true;
        // false leaves `boolean`, and null below leaves `kind`, as a new JsonValue has them.
        if (literal("false")) return v.kind = JsonValue::Kind::Bool, true;
        if (literal("null")) return true;
        char* end = nullptr;
        v.number = std::strtod(s.c_str() + at, &end);
        // No progress means that this is no number either, which is where an unknown word or a
        // stray bracket ends up.
        if (end == s.c_str() + at) return false;
        at = static_cast<size_t>(end - s.c_str());
        v.kind = JsonValue::Kind::Number;
        return true;
    }
};
} // namespace

std::optional<JsonValue> parseJson(const std::string& text) {
    Reader r{text};
    JsonValue v;
    if (!r.value(v)) return std::nullopt;
    r.space();
    // Only white space may follow the value, so "1 2" is refused as a whole.
    if (r.at != text.size()) return std::nullopt;
    return v;
}
