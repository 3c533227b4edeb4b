#pragma once
// The number rules behind TextToInteger and IntegerToText, shared by every run time. The run time
// decodes the bytes; these work on code points and plain ASCII digits.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Leading and trailing white space (ASCII, the no-break space U+00A0 and the ideographic space U+3000
// that Chinese input methods type) is skipped; one optional sign (+ or -, or the full-width ＋ or －);
// then decimal digits, ASCII or full-width ０ to ９, up to the first other character. No digits gives
// 0, and a value beyond the 32-bit range saturates at the nearest limit. "12abc" is 12, "abc" is 0.
std::int32_t ParseInteger(std::u32string_view text);

// What a number box takes, as typed so far: white space, one optional sign, digits and white space, the
// same characters ParseInteger reads, and nothing after them. A text it accepts reads as the number it
// shows; a letter, a second sign or a decimal point is refused where it is typed.
bool IsNumberText(std::u32string_view text);

// The code points of UTF-16 text as a box holds it (char16_t, or wchar_t on Windows), for the rules
// above; a lone surrogate stands as itself.
template <class Unit> std::u32string CodePointsOfUtf16(std::basic_string_view<Unit> units)
{
    static_assert(sizeof(Unit) == 2);
    std::u32string points;
    points.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = static_cast<char16_t>(units[i]);
        const char32_t next = i + 1 < units.size() ? static_cast<char16_t>(units[i + 1]) : 0;
        if (unit >= 0xD800 && unit < 0xDC00 && next >= 0xDC00 && next < 0xE000) {
            points.push_back(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
            ++i;
        } else {
            points.push_back(unit);
        }
    }
    return points;
}

// Decimal text, no leading zeros, a minus sign when negative; the whole 32-bit range.
struct IntegerDigits {
    std::array<char, 12> bytes{};
    std::size_t length = 0;
    std::string_view view() const { return {bytes.data(), length}; }
};
IntegerDigits FormatInteger(std::int32_t value);
