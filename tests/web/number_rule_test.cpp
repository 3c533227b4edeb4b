// The number boxes' filter on the page runs before the program is loaded, so it has the number rule in
// script (page_early.js). It must take exactly what the program's own rule takes: every character of
// the Basic Multilingual Plane alone and between digits, and the texts a person types.

#include "program/seam/number_text.h"

#include <cstdint>
#include <emscripten.h>
#include <gtest/gtest.h>
#include <string>

namespace {

// clang-format off
EM_JS(int, pageTakesNumber, (const char16_t* units, int count), {
    return countdownPage.isNumberText(String.fromCharCode.apply(null, HEAPU16.subarray(units >> 1, (units >> 1) + count))) ? 1 : 0;
});
// clang-format on

bool pageTakes(const std::u16string& text)
{
    return pageTakesNumber(text.data(), static_cast<int>(text.size())) != 0;
}

bool programTakes(const std::u16string& text)
{
    return IsNumberText(CodePointsOfUtf16(std::u16string_view(text)));
}

TEST(PageNumberRule, TakesWhatTheProgramTakes)
{
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const char16_t c = static_cast<char16_t>(unit);
        for (const std::u16string& text : {std::u16string(1, c), u"1" + std::u16string(1, c) + u"2",
                                           u"－" + std::u16string(1, c), std::u16string(1, c) + u"３"}) {
            ASSERT_EQ(pageTakes(text), programTakes(text))
                << "U+" << std::hex << static_cast<std::uint32_t>(unit);
        }
    }
}

TEST(PageNumberRule, TypedTexts)
{
    const struct {
        std::u16string text;
        bool taken;
    } cases[] = {
        {u"", true},
        {u"12", true},
        {u" \t12\u3000", true},
        {u"\u00A0+7", true},
        {u"－１２", true},
        {u"\u3000１２\u3000", true},
        {u"-", true},
        {u"--3", false},
        {u"1 2", false},
        {u"4.5", false},
        {u"1a", false},
        {u"\U00020BB7", false},
        {u"1\U0001F600", false},
        {u"\xD800", false},
        {u"+-1", false},
        {u"12-", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(programTakes(c.text), c.taken) << "the program's rule changed; this table follows it";
        EXPECT_EQ(pageTakes(c.text), c.taken) << "case " << (&c - cases);
    }
}

} // namespace
