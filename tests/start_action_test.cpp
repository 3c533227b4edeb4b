#include "program/settings_window/settings_window.h"
#include "tests/program_fixture.h"

#include <gtest/gtest.h>

class StartActionTest : public ProgramTest {
protected:
    StartActionTest() { runtime.OpenWindow(Window::SettingsWindow); }

    void enter(const char* hours, const char* minutes, const char* seconds)
    {
        runtime.type(Settings::编辑框_时, hours);
        runtime.type(Settings::编辑框_分, minutes);
        runtime.type(Settings::编辑框_秒, seconds);
    }
    void press() { runtime.click(Settings::按钮1); }
};

TEST_F(StartActionTest, LoadsTheCountersAsTheBoxesConvert)
{
    const struct {
        const char* name;
        const char *hours, *minutes, *seconds;
        std::int32_t expectedHours, expectedMinutes, expectedSeconds;
    } cases[] = {
        {"all empty", "", "", "", 0, 0, 0},
        {"seconds only", "", "", "1", 0, 0, 1},
        {"90 seconds stay 90", "", "", "90", 0, 0, 90},
        {"digits", "1", "2", "3", 1, 2, 3},
        {"negative", "-1", "0", "5", -1, 0, 5},
        {"beyond the range", "99999999999", "", "-99999999999", 2147483647, 0, -2147483647 - 1},
        {"not a number", "abc", "12abc", "+", 0, 12, 0},
    };
    for (const auto& c : cases) {
        setCounters(7, 7, 7);
        enter(c.hours, c.minutes, c.seconds);
        press();
        EXPECT_EQ(remainingHours, c.expectedHours) << c.name;
        EXPECT_EQ(remainingMinutes, c.expectedMinutes) << c.name;
        EXPECT_EQ(remainingSeconds, c.expectedSeconds) << c.name;
    }
    EXPECT_EQ(runtime.liveBlocks(), 0u) << "every box text is released after its conversion";
}

TEST_F(StartActionTest, StartsTheTickAndOpensTheCountdownWindowWithoutComposing)
{
    enter("", "1", "2");
    press();
    EXPECT_EQ(runtime.periodOf(Settings::时钟1), 1000);
    EXPECT_TRUE(runtime.window(Window::CountdownWindow).open);
    EXPECT_TRUE(displayText.isAbsent()) << "the first line comes with the first tick";

    runtime.fireTimer(Settings::时钟1);
    EXPECT_EQ(line(), "0时1分1秒");
}

TEST_F(StartActionTest, ALaterPressRestartsFromTheBoxesInTheSameWindow)
{
    enter("", "5", "");
    press();
    runtime.fireTimer(Settings::时钟1);
    runtime.check(Settings::选择框1, true);

    enter("", "", "2");
    press();
    EXPECT_EQ(runtime.window(Window::CountdownWindow).timesCreated, 1) << "an open window is not built again";
    EXPECT_EQ(runtime.window(Window::CountdownWindow).state, NormalState)
        << "the option is read only at creation";
    EXPECT_EQ(line(), "0时4分59秒") << "the display keeps the previous line until the next tick";

    runtime.fireTimer(Settings::时钟1);
    runtime.fireTimer(Settings::时钟1);
    EXPECT_TRUE(CountdownFinished());
}

TEST_F(StartActionTest, APressAfterTheWindowClosedBuildsItAnewAndReadsTheOptionAgain)
{
    press();
    runtime.closeByUser(Window::CountdownWindow);
    runtime.fireTimer(Settings::时钟1);
    EXPECT_FALSE(displayText.isAbsent()) << "the tick goes on without the window";

    runtime.check(Settings::选择框1, true);
    press();
    EXPECT_EQ(runtime.window(Window::CountdownWindow).timesCreated, 2) << "built anew, once";
    EXPECT_EQ(runtime.window(Window::CountdownWindow).state, MaximisedState);
}
