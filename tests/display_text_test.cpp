#include "engine/display_text.h"
#include "tests/program_fixture.h"

#include <gtest/gtest.h>

class DisplayTextTest : public ProgramTest {
protected:
    DisplayTextTest() { runtime.OpenWindow(Window::SettingsWindow); }
};

TEST_F(DisplayTextTest, LinesAreByteExactInABlockOneByteLonger)
{
    const struct {
        const char* name;
        std::int32_t hours, minutes, seconds;
        const char* before;
        const char* after;
        const char* expected;
    } cases[] = {
        {"after a minute borrow", 0, 0, 60, "", "", "0时0分60秒"},
        {"the zero line", 0, 0, 0, "", "", "0时0分0秒"},
        {"after a double borrow", 1, 60, 60, "", "", "1时60分60秒"},
        {"negative seconds keep their sign", 0, 0, -6, "", "", "0时0分-6秒"},
        {"the most negative value", 0, 0, -2147483647 - 1, "", "", "0时0分-2147483648秒"},
        {"texts around", 0, 1, 60, "距离", "结束", "距离0时1分60秒结束"},
        {"line breaks pass unchanged", 0, 0, 5, "第一行\n第二行\n", "\r\n尾",
         "第一行\n第二行\n0时0分5秒\r\n尾"},
        {"characters outside GBK survive", 0, 0, 5, "😀", "𠀀", "😀0时0分5秒𠀀"},
    };
    for (const auto& c : cases) {
        runtime.type(Window::SettingsWindow, "编辑框_前", c.before);
        runtime.type(Window::SettingsWindow, "编辑框_后", c.after);
        setCounters(c.hours, c.minutes, c.seconds);
        runtime.allocationSizes.clear();

        ComposeDisplayText();

        const std::string expected = Gb(c.expected);
        EXPECT_EQ(std::string(displayText.get()), expected) << c.name << ": got " << line();
        EXPECT_EQ(runtime.allocationSizes.back(), expected.size() + 1) << c.name;
    }
    EXPECT_EQ(Gb("0时0分60秒").size(), 10u);
}

TEST_F(DisplayTextTest, EachLineReplacesAndReleasesThePreviousOne)
{
    EXPECT_TRUE(displayText.isAbsent());
    setCounters(0, 0, 2);
    ComposeDisplayText();
    const std::size_t liveAfterFirst = runtime.liveBlocks();
    const std::size_t releasesAfterFirst = runtime.releases;

    ComposeDisplayText();

    EXPECT_EQ(liveAfterFirst, 1u) << "the pieces are released within the tick";
    EXPECT_EQ(runtime.liveBlocks(), 1u) << "the previous line is released";
    // Three numbers, no box texts (empty boxes read absent), plus the old line.
    EXPECT_EQ(runtime.releases - releasesAfterFirst, 4u);
}

TEST_F(DisplayTextTest, TheBoxesAreReadAtEveryTick)
{
    setCounters(0, 0, 9);
    runtime.type(Window::SettingsWindow, "编辑框_前", "还有");
    ComposeDisplayText();
    runtime.type(Window::SettingsWindow, "编辑框_前", "离下课");
    ComposeDisplayText();
    EXPECT_EQ(line(), "离下课0时0分9秒");
}
