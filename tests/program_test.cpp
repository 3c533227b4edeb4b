#include "shell/program.h"
#include "tests/program_fixture.h"

#include <gtest/gtest.h>

using ProgramLifeTest = ProgramTest;

TEST_F(ProgramLifeTest, StartsWithOnlyTheSettingsWindowAndExitsWithZero)
{
    runtime.duringMessageLoop = [this] {
        EXPECT_NE(runtime.cleanup, nullptr) << "the clean-up is registered before any window exists";
        EXPECT_TRUE(runtime.window(Window::SettingsWindow).open);
        EXPECT_FALSE(runtime.window(Window::CountdownWindow).open);
        EXPECT_EQ(runtime.control(Window::SettingsWindow, "时钟1").periodMs, 0) << "no tick before a press";
    };
    ProgramEntry();
    EXPECT_EQ(runtime.messageLoops, 1);
    EXPECT_EQ(runtime.exitCode, 0);
    EXPECT_EQ(runtime.releases, 0u) << "nothing to release without a tick";
    EXPECT_EQ(runtime.liveBlocks(), 0u);
}

TEST_F(ProgramLifeTest, TheLastLineIsReleasedExactlyOnceAtTheEnd)
{
    runtime.duringMessageLoop = [this] {
        runtime.type(Window::SettingsWindow, "编辑框_秒", "3");
        runtime.click(Window::SettingsWindow, "按钮1");
        for (int tick = 0; tick < 5; ++tick)
            runtime.fireTimer(Window::SettingsWindow, "时钟1");
    };
    ProgramEntry();
    EXPECT_EQ(runtime.exitCode, 0);
    EXPECT_EQ(runtime.liveBlocks(), 0u);
    EXPECT_EQ(runtime.releases, runtime.allocationSizes.size()) << "every block released exactly once";
}

TEST(Layouts, EveryHandlerBindingMatchesItsControlKind)
{
    for (Window window : {Window::SettingsWindow, Window::CountdownWindow})
        for (const ControlSpec& control : LayoutOf(window).controls) {
            const bool bound = control.onEvent || control.onMouse;
            EXPECT_EQ(bound, control.event != Event::None) << control.name;
            if (control.event == Event::Mouse) {
                EXPECT_TRUE(control.onMouse) << control.name;
            } else if (control.event != Event::None) {
                EXPECT_TRUE(control.onEvent) << control.name;
            }
        }
    EXPECT_EQ(LayoutOf(Window::SettingsWindow).controls.size(), 19u);
}
