#include "program/seam/number_text.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
} // namespace

TEST(ParseInteger, FollowsTheNumberRules)
{
    const struct {
        const char* name;
        std::u32string_view text;
        std::int32_t expected;
    } cases[] = {
        {"empty", U"", 0},
        {"plain", U"42", 42},
        {"leading zeros", U"007", 7},
        {"negative", U"-5", -5},
        {"plus sign", U"+5", 5},
        {"white space around", U" \t12 \u3000", 12},
        {"full-width digits", U"１２", 12},
        {"full-width minus", U"－３", -3},
        {"full-width plus", U"＋９０", 90},
        {"stops at the first other character", U"12abc", 12},
        {"letters only", U"abc", 0},
        {"sign alone", U"-", 0},
        {"two signs", U"--5", 0},
        {"space inside", U"1 2", 1},
        {"largest", U"2147483647", int32Max},
        {"smallest", U"-2147483648", int32Min},
        {"just above the range", U"2147483648", int32Max},
        {"far above the range", U"99999999999999999999999", int32Max},
        {"far below the range", U"-99999999999999999999999", int32Min},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseInteger(c.text), c.expected) << c.name;
}

TEST(FormatInteger, WritesPlainDecimal)
{
    const struct {
        std::int32_t value;
        std::string_view expected;
    } cases[] = {{0, "0"}, {60, "60"}, {-6, "-6"}, {int32Max, "2147483647"}, {int32Min, "-2147483648"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatInteger(c.value).view(), c.expected);
}

TEST(IsNumberText, TakesEachStageOfTypingANumberAndNothingElse)
{
    const struct {
        const char* name;
        std::u32string_view text;
        bool taken;
    } cases[] = {
        {"empty", U"", true},
        {"white space only", U" \t\u3000\u00A0", true},
        {"a sign alone, as typed first", U"-", true},
        {"a full-width sign alone", U"－", true},
        {"ASCII digits", U"120", true},
        {"full-width digits with a sign", U"＋１２", true},
        {"ideographic spaces around", U"\u3000４２\u3000", true},
        {"no-break spaces around", U"\u00A07\u00A0", true},
        {"white space then a sign", U"  +3", true},
        {"a second sign", U"+-3", false},
        {"a sign after the digits", U"3-", false},
        {"a letter", U"1a2", false},
        {"a decimal point", U"1.5", false},
        {"a space inside the number", U"1 2", false},
        {"a sign after white space after digits", U"1 -", false},
        {"a digit of another script (Arabic-Indic three)", U"\u0663", false},
        {"a character beyond the BMP whose low bits are a digit's", U"\U00010030", false},
        {"a lone surrogate", std::u32string_view(U"\xD800", 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNumberText(c.text), c.taken) << c.name;
}

TEST(CodePointsOfUtf16, PairsSurrogatesWithTheirOffsetAndKeepsLoneOnes)
{
    const struct {
        const char* name;
        std::u16string units;
        std::u32string points;
    } cases[] = {
        {"empty", u"", U""},
        {"ASCII and full-width digits", u"1１", U"1１"},
        {"a pair beyond the BMP", {0xD83D, 0xDE00}, U"😀"},
        {"the first pair", {0xD800, 0xDC00}, U"\U00010000"},
        {"the last pair", {0xDBFF, 0xDFFF}, U"\U0010FFFF"},
        {"a pair whose low bits are the digit 0", {0xD800, 0xDC30}, U"\U00010030"},
        {"a lone high surrogate at the end", {u'1', 0xD800}, {U'1', 0xD800}},
        {"a lone low surrogate", {0xDC00, u'2'}, {0xDC00, U'2'}},
        {"a high surrogate before a digit", {0xD800, u'3'}, {0xD800, U'3'}},
        {"the halves the wrong way round", {0xDC00, 0xD800}, {0xDC00, 0xD800}},
        {"two high surrogates then a low one", {0xD800, 0xD801, 0xDC01}, {0xD800, 0x10401}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePointsOfUtf16(std::u16string_view(c.units)), c.points) << c.name;
    const std::u16string u10030{0xD800, 0xDC30};
    EXPECT_EQ(ParseInteger(CodePointsOfUtf16(std::u16string_view(u10030))), 0) << "U+10030 is no digit";
    EXPECT_FALSE(IsNumberText(CodePointsOfUtf16(std::u16string_view(u10030))));
}
