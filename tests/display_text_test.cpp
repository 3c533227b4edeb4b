#include "program/engine/display_text.h"
#include "program/engine/text.h"
#include "program/seam/number_text.h"
#include "program/settings_window/settings_window.h"
#include "runtimes/fake/fake_text_ledger.h"
#include "tests/four_byte_text.h"
#include "tests/program_fixture.h"

#include <gtest/gtest.h>

// The engine composes a line with text memory alone and no run time installed (asking for one would
// stop the test program). The numbers' texts come from the rules that every run time's IntegerToText
// follows.
class DisplayLineTest : public ::testing::Test {
protected:
    DisplayLineTest()
    {
        InstallRuntime(nullptr);
        InstallMemory(&memory);
    }
    ~DisplayLineTest() override { InstallMemory(nullptr); }

    static CounterTexts decimal(std::int32_t hours, std::int32_t minutes, std::int32_t seconds)
    {
        return {Text::CopyOf(FormatInteger(hours).view()), Text::CopyOf(FormatInteger(minutes).view()),
                Text::CopyOf(FormatInteger(seconds).view())};
    }

    TextLedger memory;
};

TEST_F(DisplayLineTest, LinesAreByteExactInABlockOneByteLonger)
{
    const struct {
        const char* name;
        std::int32_t hours, minutes, seconds;
        const char* before;
        const char* after;
        const char* expected;
        std::size_t bytes;
    } cases[] = {
        {"after a minute borrow", 0, 0, 60, nullptr, nullptr, "0时0分60秒", 10},
        {"the zero line", 0, 0, 0, "", "", "0时0分0秒", 9},
        {"after a double borrow", 1, 60, 60, "", "", "1时60分60秒", 11},
        {"negative seconds keep their sign", 0, 0, -6, "", "", "0时0分-6秒", 10},
        {"the most negative value", 0, 0, -2147483647 - 1, "", "", "0时0分-2147483648秒", 19},
        {"texts around", 0, 1, 60, "距离", "结束", "距离0时1分60秒结束", 18},
        {"line breaks pass unchanged", 0, 0, 5, "第一行\n第二行\n", "\r\n尾",
         "第一行\n第二行\n0时0分5秒\r\n尾", 27},
        {"characters outside GBK survive", 0, 0, 5, "😀", "𠀀", "😀0时0分5秒𠀀", 17},
    };
    std::string skipped;
    for (const auto& c : cases) {
        if (!SurvivesProgramText(c.expected)) {
            skipped += std::string(" \"") + c.name + "\"";
            continue;
        }
        const std::string before = c.before ? ProgramTextFromUtf8(c.before) : std::string();
        const std::string after = c.after ? ProgramTextFromUtf8(c.after) : std::string();
        const CounterTexts counters = decimal(c.hours, c.minutes, c.seconds);
        memory.allocationSizes.clear();

        const Text line = ComposeDisplayLine(c.before ? before.c_str() : nullptr, counters,
                                             c.after ? after.c_str() : nullptr);

        EXPECT_EQ(std::string(line.get()), ProgramTextFromUtf8(c.expected))
            << c.name << ": got " << Utf8FromProgramText(line.get());
        EXPECT_EQ(TextLength(line.get()), c.bytes) << c.name;
        EXPECT_EQ(memory.allocationSizes, std::vector<std::size_t>{c.bytes + 1}) << c.name << ": one block";
    }
    if (!skipped.empty())
        GTEST_SKIP() << "rows" << skipped << " skipped: " << FourByteCharactersMissing().value_or("");
}

class ComposeDisplayTextTest : public ProgramTest {
protected:
    ComposeDisplayTextTest() { runtime.OpenWindow(Window::SettingsWindow); }
};

TEST_F(ComposeDisplayTextTest, EachLineReplacesAndReleasesThePreviousOne)
{
    EXPECT_TRUE(displayText.isAbsent());
    setCounters(0, 0, 2);
    ComposeDisplayText();
    const std::size_t liveAfterFirst = runtime.liveBlocks();
    const std::size_t releasesAfterFirst = runtime.memory.releases;

    ComposeDisplayText();

    EXPECT_EQ(liveAfterFirst, 1u) << "the pieces are released within the tick";
    EXPECT_EQ(runtime.liveBlocks(), 1u) << "the previous line is released";
    // Three numbers, no box texts (empty boxes read absent), plus the old line.
    EXPECT_EQ(runtime.memory.releases - releasesAfterFirst, 4u);
}

TEST_F(ComposeDisplayTextTest, TheBoxesAreReadAtEveryTickBeforeThenAfter)
{
    setCounters(0, 0, 9);
    runtime.type(Settings::编辑框_前, "还有");
    ComposeDisplayText();
    runtime.type(Settings::编辑框_前, "离下课");
    runtime.type(Settings::编辑框_后, "结束");
    runtime.reads.clear();
    ComposeDisplayText();
    EXPECT_EQ(line(), "离下课0时0分9秒结束");
    EXPECT_EQ(runtime.reads, (std::vector<std::string>{"编辑框_前.Content", "编辑框_后.Content"}));
}
