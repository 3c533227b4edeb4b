#include "program/countdown_window/countdown_window.h"
#include "program/settings_window/settings_window.h"
#include "tests/program_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

class CountdownWindowTest : public ProgramTest {
protected:
    CountdownWindowTest() { runtime.OpenWindow(Window::SettingsWindow); }

    void start(const char* seconds)
    {
        runtime.type(Settings::编辑框_秒, seconds);
        runtime.click(Settings::按钮1);
    }
    void tick() { runtime.fireTimer(Settings::时钟1); }
    void refresh() { runtime.fireTimer(Countdown::时钟1); }
    bool open() { return runtime.window(Window::CountdownWindow).open; }
    std::string shown() { return runtime.caption(Countdown::透明标签1); }
    FakeControl& label() { return runtime.control(Countdown::透明标签1); }
    bool wasRead(std::string_view what)
    {
        return std::find(runtime.reads.begin(), runtime.reads.end(), what) != runtime.reads.end();
    }
};

TEST_F(CountdownWindowTest, OpensAtItsStoredSizeWithTheRefreshRunning)
{
    start("5");
    const FakeWindow& window = runtime.window(Window::CountdownWindow);
    EXPECT_EQ(window.state, NormalState);
    EXPECT_EQ(runtime.periodOf(Countdown::时钟1), 1000);
    EXPECT_EQ(shown(), "透明标签") << "the stored caption until the first refresh";
    EXPECT_EQ(label().width, 380);
    EXPECT_EQ(label().height, 365);
}

TEST_F(CountdownWindowTest, FullScreenOptionMaximisesOnceAndTheLabelFollows)
{
    runtime.check(Settings::选择框1, true);
    start("5");
    const FakeWindow& window = runtime.window(Window::CountdownWindow);
    EXPECT_EQ(window.timesCreated, 1) << "the open request inside creation builds nothing";
    EXPECT_EQ(window.state, MaximisedState);
    EXPECT_EQ(runtime.periodOf(Countdown::时钟1), 1000) << "the refresh runs full screen too";
    EXPECT_EQ(label().width, FakeRuntime::screenWidth);
    EXPECT_EQ(label().height, FakeRuntime::screenHeight);

    runtime.resize(Window::CountdownWindow, 500, 400);
    EXPECT_EQ(label().width, 500);
    EXPECT_EQ(label().height, 400);
}

TEST_F(CountdownWindowTest, RefreshShowsTheLatestTicksLine)
{
    start("3");
    refresh();
    EXPECT_EQ(shown(), "") << "no line before the first tick";
    tick();
    refresh();
    EXPECT_EQ(shown(), "0时0分2秒");
    EXPECT_FALSE(wasRead("选择框2.Checked") || wasRead("选择框3.Checked") || wasRead("编辑框_完.Content"))
        << "the completion settings are read only at zero";
}

TEST_F(CountdownWindowTest, NoCompletionWhileAnyCounterIsNotZero)
{
    const struct {
        const char* name;
        const char *hours, *minutes, *seconds;
    } cases[] = {
        {"hours only", "1", "", ""},
        {"minutes only", "", "1", ""},
        {"seconds only", "", "", "1"},
        {"a negative hour", "-1", "", ""},
    };
    runtime.check(Settings::选择框2, true);
    runtime.check(Settings::选择框3, true);
    runtime.type(Settings::编辑框_完, "下课");
    for (const auto& c : cases) {
        runtime.type(Settings::编辑框_时, c.hours);
        runtime.type(Settings::编辑框_分, c.minutes);
        runtime.type(Settings::编辑框_秒, c.seconds);
        runtime.click(Settings::按钮1);
        runtime.reads.clear();
        refresh();
        EXPECT_TRUE(open()) << c.name;
        EXPECT_NE(shown(), "下课") << c.name;
        EXPECT_FALSE(wasRead("选择框2.Checked") || wasRead("选择框3.Checked")) << c.name;
        runtime.CloseWindow(Window::CountdownWindow);
    }
}

TEST_F(CountdownWindowTest, AnAllZeroStartActsAtTheFirstRefresh)
{
    runtime.check(Settings::选择框3, true);
    runtime.type(Settings::编辑框_完, "时间到");
    start("");
    refresh();
    EXPECT_EQ(shown(), "时间到");
}

TEST_F(CountdownWindowTest, OptionsChangedAfterZeroCountAtTheNextRefresh)
{
    start("1");
    tick();
    refresh();
    runtime.check(Settings::选择框3, true);
    runtime.type(Settings::编辑框_完, "结束");
    refresh();
    EXPECT_EQ(shown(), "结束");
    runtime.check(Settings::选择框3, false);
    refresh();
    EXPECT_EQ(shown(), "0时0分0秒");
    runtime.check(Settings::选择框2, true);
    refresh();
    EXPECT_FALSE(open());
}

TEST_F(CountdownWindowTest, ClosedBeforeTheEndTheTickGoesOnWithoutCompletion)
{
    runtime.check(Settings::选择框3, true);
    start("2");
    runtime.closeByUser(Window::CountdownWindow);
    tick();
    tick();
    refresh();
    EXPECT_TRUE(CountdownFinished());
    EXPECT_FALSE(open());
    EXPECT_FALSE(wasRead("编辑框_完.Content"));
}
