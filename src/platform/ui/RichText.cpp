/*
 * Splits marked-up label text into styled runs in one pass from left to right. At each '<' the
 * parser tries to read a tag; a tag that takes effect changes the list of open tags, from which
 * the style is rebuilt, and everything else is copied as text. Characters gather in a pending run
 * that is flushed before each style change and once at the end. Stripping uses the same parse, so
 * both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <charconv>
#include <optional>

namespace platform {

namespace {

enum class Kind { Size, Color, Bold, Italic };

struct Tag {
    Kind kind;
    bool closing = false;
    int size = 0;
    Color color;
    size_t length = 0; // characters the tag takes in the source
};

// Reads one tag from the front of `s`, up to the first '>'. For "<size=30>" the body is "size=30"
// and the length 9.
std::optional<Tag> readTag(std::string_view s) {
    size_t end = s.find('>');
    if (s.empty() || s[0] != '<' || end == std::string_view::npos) return std::nullopt;
    std::string_view body = s.substr(1, end - 1);
    Tag tag;
    tag.length = end + 1;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "size")
            tag.kind = Kind::Size;
        else if (body == "color")
            tag.kind = Kind::Color;
        else if (body == "b")
            tag.kind = Kind::Bold;
        else if (body == "i")
            tag.kind = Kind::Italic;
        else
            return std::nullopt;
        return tag;
    }
    if (body == "b")
        tag.kind = Kind::Bold;
    else if (body == "i")
        tag.kind = Kind::Italic;
    else if (body.starts_with("size=")) {
        std::string_view v = body.substr(5);
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), tag.size);
        // The whole value must be a number above zero: "30px" leaves characters over and is
        // refused, so the tag stays visible as text.
        if (ec != std::errc{} || p != v.data() + v.size() || tag.size <= 0) return std::nullopt;
        tag.kind = Kind::Size;
    } else if (body.starts_with("color=")) {
        std::string hex(body.substr(6));
        // Quotes come off only as a matching pair with something between them.
        if (hex.size() > 2 && (hex.front() == '"' || hex.front() == '\'') && hex.back() == hex.front())
            hex = hex.substr(1, hex.size() - 2);
        if (!Color::fromHex(hex.c_str(), tag.color)) return std::nullopt;
        tag.kind = Kind::Color;
    } else {
        return std::nullopt;
    }
    return tag;
}

} // namespace

std::vector<RichText::Run> RichText::parse(std::string_view text, int baseSize, Color baseColor) {
    std::vector<Tag> open;
    std::vector<Run> runs;
    Run current{"", baseSize, baseColor};
    auto restyle = [&] {
        Run style{"", baseSize, baseColor};
        // Later tags overwrite earlier ones, so the innermost size or colour wins, and the outer
        // one returns once the inner is closed.
        for (const Tag& t : open) {
            if (t.kind == Kind::Size) style.size = t.size;
            if (t.kind == Kind::Color) style.color = t.color;
            if (t.kind == Kind::Bold) style.bold = true;
            if (t.kind == Kind::Italic) style.italic = true;
        }
        return style;
    };
    auto flush = [&] {
        if (current.text.empty()) return;
        // Joins text whose style came back unchanged: "a<b></b>b" ends as the single run "ab".
        if (!runs.empty() && runs.back().size == current.size && runs.back().color == current.color &&
            runs.back().bold == current.bold && runs.back().italic == current.italic)
            runs.back().text += current.text;
        else
            runs.push_back(current);
        current.text.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (auto tag = readTag(text.substr(i))) {
                bool applied = true;
                if (tag->closing) {
                    applied = false;
                    // Searches from the newest tag back, so crossed nesting works: in "<b><i></b>"
                    // the bold tag goes and italic stays open.
                    for (size_t k = open.size(); k-- > 0;)
                        if (open[k].kind == tag->kind) {
                            open.erase(open.begin() + static_cast<long>(k));
                            applied = true;
                            break;
                        }
                } else {
                    open.push_back(*tag);
                }
                if (applied) {
                    flush();
                    Run style = restyle();
                    style.text = std::move(current.text);
                    current = std::move(style);
                    i += tag->length;
                    continue;
                }
            }
        }
        // A '<' that starts no usable tag lands here too. Only one character is taken, so in
        // "<<b>" the first '<' is shown and the second still opens bold.
        current.text += text[i++];
    }
    flush();
    return runs;
}

std::string RichText::strip(std::string_view text) {
    std::string out;
    for (const Run& r : parse(text, 1, Color::white()))
        out += r.text;
    return out;
}

} // namespace platform
