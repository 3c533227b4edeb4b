#include "program/seam/number_text.h"

#include <charconv>
#include <limits>

namespace {

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' ||
           c == U'\u3000' || c == U'\u00A0';
}

bool isSign(char32_t c)
{
    return c == U'+' || c == U'-' || c == U'＋' || c == U'－';
}

int digitValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'０' && c <= U'９')
        return static_cast<int>(c - U'０');
    return -1;
}

} // namespace

std::int32_t ParseInteger(std::u32string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;

    bool negative = false;
    if (i < text.size() && isSign(text[i])) {
        negative = text[i] == U'-' || text[i] == U'－';
        ++i;
    }

    // Accumulate the magnitude in 64 bits and stop growing once it is past the 32-bit range.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit < 0)
            break;
        if (magnitude <= limit)
            magnitude = magnitude * 10 + digit;
    }

    if (negative)
        return magnitude >= limit ? std::numeric_limits<std::int32_t>::min()
                                  : static_cast<std::int32_t>(-magnitude);
    return magnitude >= limit ? std::numeric_limits<std::int32_t>::max()
                              : static_cast<std::int32_t>(magnitude);
}

bool IsNumberText(std::u32string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    if (i < text.size() && isSign(text[i]))
        ++i;
    while (i < text.size() && digitValue(text[i]) >= 0)
        ++i;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    return i == text.size();
}

IntegerDigits FormatInteger(std::int32_t value)
{
    IntegerDigits digits;
    const auto result = std::to_chars(digits.bytes.data(), digits.bytes.data() + digits.bytes.size(), value);
    digits.length = static_cast<std::size_t>(result.ptr - digits.bytes.data());
    return digits;
}
