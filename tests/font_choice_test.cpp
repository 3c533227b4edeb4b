#include "countdown/countdown_window.h"
#include "tests/program_fixture.h"

#include <gtest/gtest.h>

class FontChoiceTest : public ProgramTest {
protected:
    FontChoiceTest()
    {
        runtime.OpenWindow(Window::SettingsWindow);
        runtime.click(Window::SettingsWindow, "按钮1");
    }
    FakeControl& label() { return runtime.control(Window::CountdownWindow, "透明标签1"); }
    void pressOnLine() { runtime.pressOnLabel(Window::CountdownWindow, "透明标签1"); }

    static DialogScript chosen()
    {
        DialogScript script;
        script.colour = 0xC00000;
        script.font = {ProgramBytes("楷体"), 48, 1, 1, 1, 1};
        return script;
    }
};

TEST_F(FontChoiceTest, ACancelledDialogChangesNothing)
{
    const FakeControl before = label();
    DialogScript cancelled = chosen();
    cancelled.result = 0;
    runtime.dialogScripts.push_back(cancelled);
    pressOnLine();
    EXPECT_EQ(runtime.dialogsShown, 1);
    EXPECT_EQ(label().text, before.text);
    EXPECT_EQ(label().textColour, before.textColour);
    EXPECT_EQ(label().font.faceName, before.font.faceName);
    EXPECT_EQ(label().font.size, before.font.size);
}

TEST_F(FontChoiceTest, AConfirmedChoiceGoesToTheLabelAndStaysThroughRefreshes)
{
    runtime.dialogScripts.push_back(chosen());
    pressOnLine();
    EXPECT_EQ(label().textColour, 0xC00000);
    EXPECT_EQ(Utf8Of(label().font.faceName), "楷体");
    EXPECT_EQ(label().font.size, 48);
    EXPECT_EQ(label().font.bold + label().font.italic + label().font.underline + label().font.strikeOut, 4);
    EXPECT_EQ(runtime.liveBlocks(), 0u) << "the face name copy is released";

    runtime.fireTimer(Window::SettingsWindow, "时钟1");
    runtime.fireTimer(Window::CountdownWindow, "时钟1");
    EXPECT_EQ(label().font.size, 48);
    EXPECT_EQ(label().textColour, 0xC00000);
}

TEST_F(FontChoiceTest, TheWindowClosingWhileTheDialogIsOpenDoesNoHarm)
{
    DialogScript script = chosen();
    script.whileOpen = [this] {
        runtime.check("选择框2", true);
        runtime.fireTimer(Window::SettingsWindow, "时钟1");
        runtime.fireTimer(Window::CountdownWindow, "时钟1");
    };
    runtime.dialogScripts.push_back(script);
    pressOnLine();
    EXPECT_FALSE(runtime.window(Window::CountdownWindow).open);
    displayText.reset();
    EXPECT_EQ(runtime.liveBlocks(), 0u);
}

TEST_F(FontChoiceTest, AReopenedWindowStartsFromItsStoredLook)
{
    runtime.dialogScripts.push_back(chosen());
    pressOnLine();
    runtime.CloseWindow(Window::CountdownWindow);
    runtime.click(Window::SettingsWindow, "按钮1");
    EXPECT_EQ(label().font.size, 0);
    EXPECT_EQ(runtime.caption(Window::CountdownWindow, "透明标签1"), "透明标签");
    EXPECT_EQ(runtime.control(Window::CountdownWindow, "时钟1").periodMs, 1000);
}
