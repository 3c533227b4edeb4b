#include "countdown/countdown_window.h"
#include "tests/program_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

class FontChoiceTest : public ProgramTest {
protected:
    FontChoiceTest()
    {
        runtime.OpenWindow(Window::SettingsWindow);
        runtime.click(Settings::按钮1);
    }
    FakeControl& label() { return runtime.control(Countdown::透明标签1); }
    void pressOnLine() { runtime.pressOnLabel(Countdown::透明标签1); }

    static DialogScript chosen()
    {
        DialogScript script;
        script.colour = 0xC00000;
        script.font = {ProgramTextFromUtf8("楷体"), 48, 1, 1, 1, 1};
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

TEST_F(FontChoiceTest, EachResultGoesToTheSettingOfTheSameMeaning)
{
    // Two choices whose styles are each other's opposite, so that any swap among the four shows.
    const FakeFont choices[] = {{ProgramTextFromUtf8("楷体"), 48, 1, 0, 1, 0},
                                {ProgramTextFromUtf8("宋体"), 72, 0, 1, 0, 1}};
    for (const FakeFont& font : choices) {
        DialogScript script;
        script.colour = font.size == 48 ? 0xC00000 : 0x0000C0;
        script.font = font;
        runtime.dialogScripts.push_back(script);
        pressOnLine();
        EXPECT_EQ(label().textColour, script.colour);
        EXPECT_EQ(label().font.faceName, font.faceName);
        EXPECT_EQ(label().font.size, font.size);
        EXPECT_EQ(label().font.bold, font.bold) << "bold";
        EXPECT_EQ(label().font.italic, font.italic) << "italic";
        EXPECT_EQ(label().font.underline, font.underline) << "underline";
        EXPECT_EQ(label().font.strikeOut, font.strikeOut) << "strike-through";
        EXPECT_EQ(runtime.liveBlocks(), 0u) << "the face name copy is released";
    }
}

TEST_F(FontChoiceTest, AConfirmedChoiceStaysThroughRefreshes)
{
    runtime.dialogScripts.push_back(chosen());
    pressOnLine();
    runtime.fireTimer(Settings::时钟1);
    runtime.fireTimer(Countdown::时钟1);
    EXPECT_EQ(label().font.size, 48);
    EXPECT_EQ(label().textColour, 0xC00000);
    EXPECT_EQ(Utf8FromProgramText(label().font.faceName), "楷体");
}

TEST_F(FontChoiceTest, TheWindowClosingWhileTheDialogIsOpenReleasesTheFaceNameItRead)
{
    DialogScript script = chosen();
    script.whileOpen = [this] {
        runtime.check(Settings::选择框2, true);
        runtime.fireTimer(Settings::时钟1);
        runtime.fireTimer(Countdown::时钟1);
    };
    runtime.dialogScripts.push_back(script);
    const std::size_t allocationsBefore = runtime.memory.allocationSizes.size();
    pressOnLine();
    EXPECT_FALSE(runtime.window(Window::CountdownWindow).open);
    EXPECT_NE(
        std::find(runtime.memory.allocationSizes.begin() + static_cast<std::ptrdiff_t>(allocationsBefore),
                  runtime.memory.allocationSizes.end(), script.font.faceName.size() + 1),
        runtime.memory.allocationSizes.end())
        << "the handler read the face name after its window closed";
    displayText.reset();
    EXPECT_EQ(runtime.liveBlocks(), 0u);
}

TEST_F(FontChoiceTest, AReopenedWindowStartsFromItsStoredLook)
{
    runtime.dialogScripts.push_back(chosen());
    pressOnLine();
    runtime.CloseWindow(Window::CountdownWindow);
    runtime.click(Settings::按钮1);
    EXPECT_EQ(label().font.size, 0);
    EXPECT_EQ(runtime.caption(Countdown::透明标签1), "透明标签");
    EXPECT_EQ(runtime.periodOf(Countdown::时钟1), 1000);
}
