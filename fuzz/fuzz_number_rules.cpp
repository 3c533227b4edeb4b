// Any UTF-16 text through the number rules alone, as a box's filter and TextToInteger meet it: its code
// points encode back to the same units (a lone surrogate stands as itself), a text a box takes was
// taken at every stage of its typing, and whatever it reads as survives its decimal rendering.

#include "program/seam/number_text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::u16string Utf16Of(const std::u32string& points)
{
    std::u16string units;
    for (const char32_t point : points) {
        if (point > 0x10FFFF)
            std::abort();
        if (point < 0x10000) {
            units.push_back(static_cast<char16_t>(point));
        } else {
            units.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        }
    }
    return units;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    const std::u32string points = CodePointsOfUtf16(std::u16string_view(units));
    if (Utf16Of(points) != units)
        std::abort();

    // Typing goes one character at a time, so every beginning of a taken text was taken before it.
    if (points.size() <= 256 && IsNumberText(points))
        for (std::size_t length = 0; length < points.size(); ++length)
            if (!IsNumberText(std::u32string_view(points).substr(0, length)))
                std::abort();

    const std::int32_t value = ParseInteger(points);
    const IntegerDigits digits = FormatInteger(value);
    if (ParseInteger(std::u32string(digits.view().begin(), digits.view().end())) != value)
        std::abort();
    return 0;
}
