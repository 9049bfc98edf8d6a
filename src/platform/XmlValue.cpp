/*
 * Holds the non-template half of scalar parsing and formatting. parseNumber() applies trimmed(),
 * withoutPlus() and, for floating types, parseSpecialFloat() before std::from_chars.
 */
#include "platform/XmlValue.h"

#include <limits>

namespace platform::xml {

namespace {
bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

template <class T> std::string formatFloating(T v) {
    // std::to_chars would write "nan" and "inf", which parseNumber() refuses.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    char buf[64];
    // The shortest form depends on T: 0.1f gives 0.1, but widened to double it would give
    // 0.10000000149011612.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc{} ? end : buf);
}
} // namespace

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isXmlSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isXmlSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Case matters: " true " is accepted, "True" is not.
std::optional<bool> parseBool(std::string_view text) {
    text = trimmed(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<double> parseSpecialFloat(std::string_view text) {
    if (text == "INF") return std::numeric_limits<double>::infinity();
    if (text == "-INF") return -std::numeric_limits<double>::infinity();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

std::string_view withoutPlus(std::string_view text) {
    // "+5" becomes "5", while "+-5" keeps its plus and is refused later instead of reading as -5.
    if (text.size() >= 2 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

std::string formatDouble(double v) {
    return formatFloating(v);
}
std::string formatFloat(float v) {
    return formatFloating(v);
}

} // namespace platform::xml
