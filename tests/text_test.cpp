#include "program/engine/text.h"
#include "program/program_windows.h"
#include "runtimes/fake/fake_runtime.h"
#include "tests/fake_misuse.h"
#include "tests/four_byte_text.h"

#include <gtest/gtest.h>

TEST(TextLength, CountsBytesBeforeTheZero)
{
    EXPECT_EQ(TextLength(nullptr), 0u);
    EXPECT_EQ(TextLength(""), 0u);
    EXPECT_EQ(TextLength(ProgramTextFromUtf8("时").c_str()), 2u);
}

TEST(TextLength, CountsFourBytesForACharacterOutsideGbk)
{
    if (const auto missing = FourByteCharactersMissing())
        GTEST_SKIP() << *missing;
    EXPECT_EQ(TextLength(ProgramTextFromUtf8("距离😀").c_str()), 8u);
}

TEST(ConcatTexts, AllAbsentOrEmptyGivesABlockHoldingOnlyTheZero)
{
    FakeRuntime runtime{ProgramWindows()};
    const Text joined = ConcatTexts({nullptr, "", nullptr});
    ASSERT_EQ(runtime.memory.allocationSizes, std::vector<std::size_t>{1});
    EXPECT_EQ(joined.get()[0], '\0');
}

TEST(ConcatTexts, SingleTextIsCopiedIntoANewBlock)
{
    FakeRuntime runtime{ProgramWindows()};
    const std::string source = ProgramTextFromUtf8("结束");
    const Text copy = ConcatTexts({source.c_str()});
    EXPECT_NE(copy.get(), source.c_str());
    EXPECT_EQ(copy.get(), source);
    EXPECT_EQ(runtime.memory.allocationSizes, std::vector<std::size_t>{5});
}

TEST(ConcatTexts, JoinsInOrderWithOneAllocationOfTheTotalPlusOne)
{
    FakeRuntime runtime{ProgramWindows()};
    const std::string before = ProgramTextFromUtf8("距离\n");
    const char* const pieces[] = {before.c_str(), "1", nullptr, "", "23", "\xCA\xB1"};
    const Text joined = ConcatTexts(pieces);
    EXPECT_EQ(Utf8FromProgramText(joined.get()), "距离\n123时");
    EXPECT_EQ(runtime.memory.allocationSizes, std::vector<std::size_t>{before.size() + 1 + 2 + 2 + 1});
    EXPECT_EQ(before, ProgramTextFromUtf8("距离\n")) << "a piece was changed";
}

TEST(TextHandle, ReleasesItsBlockExactlyOnce)
{
    FakeRuntime runtime{ProgramWindows()};
    Text first = ConcatTexts({"a"});
    Text second = std::move(first);
    EXPECT_TRUE(first.isAbsent());
    second = ConcatTexts({"b"}); // releases "a"
    EXPECT_EQ(runtime.liveBlocks(), 1u);
    second.reset();
    second.reset();
    EXPECT_EQ(runtime.liveBlocks(), 0u);
    EXPECT_EQ(runtime.memory.releases, 2u);
}
