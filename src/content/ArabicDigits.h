#pragma once
#include <string>
#include <string_view>

// Numbers as the child reads them: the Eastern Arabic digits (١ ٢ ٣ … ١٠, U+0660 to U+0669) in place of
// the Western ones, in the same order; anything that is not a digit is kept.
class ArabicDigits {
public:
    static std::string eastern(std::string_view decimal);
};
