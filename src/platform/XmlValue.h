#pragma once
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

// Value syntax of the game's XML documents: XML Schema booleans and numbers (a point as decimal
// separator whatever the device locale), enums by member name, strings as written.
namespace platform::xml {

// An enum is bound by names: declare, next to the enum, a function found by argument lookup,
//   constexpr std::array<platform::xml::EnumName<Kind>, 2> xmlEnumNames(Kind) {
//       return {{{Kind::Letter, "Letter"}, {Kind::Word, "Word"}}};
//   }
template <class E> struct EnumName {
    E value;
    std::string_view name;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    xmlEnumNames(T{});
};
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;
template <class T>
concept Scalar = std::same_as<T, std::string> || std::same_as<T, bool> || Number<T> || NamedEnum<T>;

// XML whitespace around a boolean or number does not count.
std::string_view trimmed(std::string_view s);
std::optional<bool> parseBool(std::string_view text);
// "INF", "-INF" and "NaN" are the XML Schema spellings; other forms std::from_chars would take
// ("inf", "nan(...)") are refused.
std::optional<double> parseSpecialFloat(std::string_view text);
// XML Schema allows a leading '+' that std::from_chars does not.
std::string_view withoutPlus(std::string_view text);

template <Number T> std::optional<T> parseNumber(std::string_view text) {
    text = withoutPlus(trimmed(text));
    if constexpr (std::floating_point<T>) {
        if (auto special = parseSpecialFloat(text)) return static_cast<T>(*special);
        // from_chars would also take "inf", "nan" and friends; a number must start with a digit or '.'.
        const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
        if (text.size() <= first || !(text[first] == '.' || (text[first] >= '0' && text[first] <= '9')))
            return std::nullopt;
    }
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

template <NamedEnum E> std::optional<E> parseEnum(std::string_view text) {
    for (const auto& entry : xmlEnumNames(E{}))
        if (entry.name == text) return entry.value;
    return std::nullopt;
}

// Parses `text` into `out`; false leaves `out` as it was.
template <Scalar T> bool parseScalar(std::string_view text, T& out) {
    std::optional<T> v;
    if constexpr (std::same_as<T, std::string>)
        v = std::string(text);
    else if constexpr (std::same_as<T, bool>)
        v = parseBool(text);
    else if constexpr (Number<T>)
        v = parseNumber<T>(text);
    else
        v = parseEnum<T>(text);
    if (!v) return false;
    out = std::move(*v);
    return true;
}

// What a value should have looked like, for error messages.
template <Scalar T> std::string expectedForm() {
    if constexpr (std::same_as<T, bool>)
        return "a boolean (true, false, 1 or 0)";
    else if constexpr (std::integral<T>)
        return "an integer";
    else if constexpr (std::floating_point<T>)
        return "a number";
    else if constexpr (NamedEnum<T>) {
        std::string names;
        for (const auto& entry : xmlEnumNames(T{}))
            names += (names.empty() ? "" : ", ") + std::string(entry.name);
        return "one of " + names;
    } else
        return "text";
}

std::string formatDouble(double v);
std::string formatFloat(float v);

// The shortest text that reads back to the same value.
template <Scalar T> std::string formatScalar(const T& v) {
    if constexpr (std::same_as<T, std::string>)
        return v;
    else if constexpr (std::same_as<T, bool>)
        return v ? "true" : "false";
    else if constexpr (std::same_as<T, float>)
        return formatFloat(v);
    else if constexpr (std::floating_point<T>)
        return formatDouble(static_cast<double>(v));
    else if constexpr (std::integral<T>)
        return std::to_string(v);
    else {
        for (const auto& entry : xmlEnumNames(T{}))
            if (entry.value == v) return std::string(entry.name);
        // Only a cast can make a value with no name; keep the number so it shows in the file.
        return std::to_string(static_cast<std::underlying_type_t<T>>(v));
    }
}

} // namespace platform::xml
