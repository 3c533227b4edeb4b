#include "engine/number_text.h"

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
