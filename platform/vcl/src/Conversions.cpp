/*
 * Strict integer parsing and formatting. StrToInt accepts leading spaces and tabs, one optional
 * sign and then decimal digits only; anything else throws EConvertError naming the text.
 */
#include <cstdint>
#include <limits>

#include "vcl/System.h"
#include "vcl/Translate.h"

namespace vcl {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

int StrToInt(const std::string& text) {
    // Built before parsing, so every failure throws the same message.
    const EConvertError notAnInteger(
        WithArguments(Tr("StrToInt", "'%1' は整数ではありません"), {text}));
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty text, blanks only, or a lone sign.
    if (i == text.size()) throw notAnInteger;
    // The negative side allows one more: with a 32-bit int, "-2147483648" passes and "2147483648"
    // throws.
    const std::int64_t limit = negative
                                   ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                   : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        // Trailing blanks count too: "12 " throws.
        if (!IsDigit(text[i])) throw notAnInteger;
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checked after each digit, so the magnitude never outgrows 64 bits.
        if (magnitude > limit) throw notAnInteger;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::string IntToStr(int value) {
    return std::to_string(value);
}

}  // namespace vcl
