#include "program/countdown_window/countdown_window.h"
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

    static LabelLook kaiti()
    {
        return {.faceName = ProgramTextFromUtf8("楷体"), .styles = {48, 1, 1, 1, 1}, .colour = 0xC00000};
    }
    static DialogScript choosing(const LabelLook& look)
    {
        return {.result = DialogConfirmed,
                .pick = [look](LabelLook& offered) { offered = look; },
                .whileOpen = {}};
    }
};

TEST_F(FontChoiceTest, ACancelledDialogChangesNothing)
{
    const FakeControl before = label();
    DialogScript cancelled = choosing(kaiti());
    cancelled.result = 0;
    runtime.dialogScripts.push_back(cancelled);
    pressOnLine();
    EXPECT_EQ(runtime.dialogsShown, 1);
    EXPECT_EQ(label().text, before.text);
    EXPECT_EQ(label().look, before.look);
}

TEST_F(FontChoiceTest, TheDialogFirstOffersTheLinesOwnLookThenTheLastConfirmedOne)
{
    runtime.dialogScripts.push_back(choosing(kaiti()));
    pressOnLine();
    runtime.dialogScripts.push_back(choosing(kaiti()));
    pressOnLine();
    ASSERT_EQ(runtime.dialogOffers.size(), 2u);
    EXPECT_EQ(Utf8FromProgramText(runtime.dialogOffers[0].faceName), "黑体");
    EXPECT_EQ(runtime.dialogOffers[0].styles.size, 19);
    EXPECT_EQ(runtime.dialogOffers[1], kaiti());
}

TEST_F(FontChoiceTest, EachResultGoesToTheSettingOfTheSameMeaning)
{
    // Two choices whose styles are each other's opposite, so that any swap among the four shows.
    const LabelLook choices[] = {{ProgramTextFromUtf8("楷体"), {48, 1, 0, 1, 0}, 0xC00000},
                                 {ProgramTextFromUtf8("宋体"), {72, 0, 1, 0, 1}, 0x0000C0}};
    for (const LabelLook& look : choices) {
        runtime.dialogScripts.push_back(choosing(look));
        pressOnLine();
        EXPECT_EQ(label().look.colour, look.colour);
        EXPECT_EQ(label().look.faceName, look.faceName);
        EXPECT_EQ(label().look.styles.size, look.styles.size);
        EXPECT_EQ(label().look.styles.bold, look.styles.bold) << "bold";
        EXPECT_EQ(label().look.styles.italic, look.styles.italic) << "italic";
        EXPECT_EQ(label().look.styles.underline, look.styles.underline) << "underline";
        EXPECT_EQ(label().look.styles.strikeOut, look.styles.strikeOut) << "strike-through";
        EXPECT_EQ(runtime.liveBlocks(), 0u) << "the face name copy is released";
    }
}

TEST_F(FontChoiceTest, AConfirmedLookReachesTheLineOnceAndTheSameLookAgainNotAtAll)
{
    const int before = label().looksShown;
    runtime.dialogScripts.push_back(choosing(kaiti()));
    pressOnLine();
    EXPECT_EQ(label().looksShown, before + 1) << "seven properties written, one look shown";
    runtime.dialogScripts.push_back(choosing(kaiti()));
    pressOnLine();
    EXPECT_EQ(label().looksShown, before + 1) << "the look the line already has";
}

TEST_F(FontChoiceTest, AConfirmedChoiceStaysThroughRefreshes)
{
    runtime.dialogScripts.push_back(choosing(kaiti()));
    pressOnLine();
    runtime.fireTimer(Settings::时钟1);
    runtime.fireTimer(Countdown::时钟1);
    EXPECT_EQ(label().look, kaiti());
}

TEST_F(FontChoiceTest, TheWindowClosingWhileTheDialogIsOpenCancelsIt)
{
    // The tick closes the window at the end while the user is still choosing, and confirms afterwards.
    DialogScript script = choosing(kaiti());
    script.whileOpen = [this] {
        runtime.check(Settings::选择框2, true);
        runtime.fireTimer(Settings::时钟1);
        runtime.fireTimer(Countdown::时钟1);
    };
    runtime.dialogScripts.push_back(script);
    pressOnLine();
    EXPECT_FALSE(runtime.window(Window::CountdownWindow).open);
    EXPECT_EQ(runtime.window(Window::CountdownWindow).liveBuilds, 0)
        << "taken down once the handler returned";
    displayText.reset();
    EXPECT_EQ(runtime.liveBlocks(), 0u);
}

TEST_F(FontChoiceTest, AReopenedWindowStartsFromItsStoredLook)
{
    runtime.dialogScripts.push_back(choosing(kaiti()));
    pressOnLine();
    runtime.CloseWindow(Window::CountdownWindow);
    runtime.click(Settings::按钮1);
    EXPECT_EQ(Utf8FromProgramText(label().look.faceName), "黑体");
    EXPECT_EQ(label().look.styles, (FontStyles{.size = 19}));
    EXPECT_EQ(label().look.colour, 0);
    EXPECT_EQ(runtime.caption(Countdown::透明标签1), "透明标签");
    EXPECT_EQ(runtime.periodOf(Countdown::时钟1), 1000);
}
