#pragma once
// The program's own behaviour, written once and run on every run time: the program's real windows
// driven as the user drives them, through the same harness as the run-time contract
// (contract_harness.h). A run time joins with one line beside its contract row:
//     INSTANTIATE_TYPED_TEST_SUITE_P(Name, ProgramScenarios, NameHarness);
// The times are the program's own one-second timers; on a real run time each case takes a few
// seconds of real time.

#include "program/countdown_window/countdown_window.h"
#include "program/program.h"
#include "program/program_windows.h"
#include "program/seam/program_text.h"
#include "program/settings_window/settings_window.h"
#include "tests/contract/contract_harness.h"
#include "tests/program_globals.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

template <class Harness> class ProgramScenarios : public ::testing::Test {
protected:
    ProgramScenarios()
    {
        runtime = &harness.start(ProgramWindows());
        StartProgram();
    }

    std::string line()
    {
        const Text caption = runtime->ReadTextProperty(Countdown::透明标签1, Property::Caption);
        return caption.isAbsent() ? std::string() : Utf8FromProgramText(caption.get());
    }
    bool countdownOpen() { return runtime->ReadProperty(Countdown::window, Property::Width) != 0; }
    std::int32_t labelFont(FontField field)
    {
        return runtime->ReadProperty(Countdown::透明标签1, Property::Font, field);
    }

    // What the user types into a box, over whatever it held.
    void enter(ControlRef box, std::string_view utf8)
    {
        harness.clear(box);
        harness.typeInto(box, utf8);
    }
    // A length typed into the three boxes, then 设置 pressed.
    void start(std::string_view hours, std::string_view minutes, std::string_view seconds)
    {
        enter(Settings::编辑框_时, hours);
        enter(Settings::编辑框_分, minutes);
        enter(Settings::编辑框_秒, seconds);
        harness.click(Settings::按钮1);
    }

    // Lets the run time's time pass in small steps until the condition holds; false when it did not
    // within a generous deadline of the run time's time.
    bool passTimeUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = 15s)
    {
        for (auto waited = 0ms; waited < deadline && !condition(); waited += step)
            harness.passTime(step);
        return condition();
    }
    // Each line the open countdown window showed, in order, until the condition held of one: a caption
    // shown for any length of time is seen, since each second's refresh is delivered on its own.
    std::vector<std::string> linesUntil(const std::function<bool(const std::string&)>& last)
    {
        std::vector<std::string> shown;
        passTimeUntil([&] {
            if (!countdownOpen())
                return false;
            std::string now = line();
            if (shown.empty() || shown.back() != now)
                shown.push_back(std::move(now));
            return last(shown.back());
        });
        return shown;
    }
    bool showsLine(const std::string& expected)
    {
        return passTimeUntil([&] { return countdownOpen() && line() == expected; });
    }

    static constexpr std::chrono::milliseconds step{20};

    Harness harness;
    ProgramGlobals globals;
    WindowRuntime* runtime = nullptr;
};

TYPED_TEST_SUITE_P(ProgramScenarios);

TYPED_TEST_P(ProgramScenarios, TheLineCountsDownEachSecondWithItsBorrows)
{
    this->enter(Settings::编辑框_前, "距离");
    this->enter(Settings::编辑框_后, "结束");
    this->start("0", "1", "2");
    const std::vector<std::string> shown =
        this->linesUntil([](const std::string& line) { return line == "距离0时0分59秒结束"; });
    EXPECT_EQ(shown, (std::vector<std::string>{"透明标签", "距离0时1分1秒结束", "距离0时0分60秒结束",
                                               "距离0时0分59秒结束"}))
        << "the stored caption, then every second once, a used-up field refilled with 60";
}

TYPED_TEST_P(ProgramScenarios, FullWidthDigitsCountAsTypedAndOneTickCanBorrowTwice)
{
    // As a Chinese input method types them.
    this->start("１", "１", "１");
    const std::vector<std::string> shown =
        this->linesUntil([](const std::string& line) { return line != "透明标签"; });
    EXPECT_EQ(shown.back(), "0时60分60秒") << "the first line, one second after 1/1/1";
}

TYPED_TEST_P(ProgramScenarios, AtZeroTheOptionsCloseTheWindowOrShowTheEndText)
{
    const struct {
        const char* name;
        bool close, showEndText;
        const char* endText;
        bool staysOpen;
        const char* shown;
    } cases[] = {
        {"neither option", false, false, "下课", true, "0时0分0秒"},
        {"the end text", false, true, "下课了", true, "下课了"},
        {"the end text, empty", false, true, "", true, ""},
        {"the close option", true, false, "下课", false, nullptr},
        {"both: the window closes", true, true, "下课", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->harness.setChecked(Settings::选择框2, c.close);
        this->harness.setChecked(Settings::选择框3, c.showEndText);
        this->enter(Settings::编辑框_完, c.endText);
        this->start("", "", "1");
        if (c.staysOpen) {
            EXPECT_TRUE(this->showsLine(c.shown)) << "shown: " << this->line();
            this->harness.passTime(1500ms);
            EXPECT_TRUE(this->countdownOpen());
            EXPECT_EQ(this->line(), c.shown) << "at every later refresh";
            this->harness.closeByUser(Window::CountdownWindow);
        }
        EXPECT_TRUE(this->passTimeUntil([this] { return !this->countdownOpen(); }));
    }
}

TYPED_TEST_P(ProgramScenarios, FullScreenFillsTheScreenWithTheCountingLine)
{
    this->harness.setChecked(Settings::选择框1, true);
    this->start("", "", "30");
    WindowRuntime& runtime = *this->runtime;
    const auto fills = [&] {
        return runtime.ReadProperty(Countdown::window, Property::WindowState) == MaximisedState &&
               runtime.ReadProperty(Countdown::window, Property::Width) > CountdownWindowLayout.rect.width &&
               runtime.ReadProperty(Countdown::透明标签1, Property::Width) ==
                   runtime.ReadProperty(Countdown::window, Property::Width) &&
               runtime.ReadProperty(Countdown::透明标签1, Property::Height) ==
                   runtime.ReadProperty(Countdown::window, Property::Height);
    };
    EXPECT_TRUE(this->passTimeUntil(fills)) << "the maximised window and its line, the size of the window";
    EXPECT_TRUE(this->showsLine("0时0分29秒"));
}

TYPED_TEST_P(ProgramScenarios, SettingAgainWhileItRunsStartsOverFromTheNewLength)
{
    this->start("", "", "50");
    ASSERT_TRUE(this->showsLine("0时0分49秒"));
    this->start("", "", "5");
    EXPECT_TRUE(this->showsLine("0时0分4秒")) << "shown: " << this->line();
    EXPECT_TRUE(this->countdownOpen());
}

TYPED_TEST_P(ProgramScenarios, ATextChangedWhileItRunsShowsAtTheNextSecond)
{
    this->enter(Settings::编辑框_前, "还有");
    this->start("", "", "30");
    ASSERT_TRUE(this->showsLine("还有0时0分29秒"));
    this->enter(Settings::编辑框_前, "剩余");
    this->enter(Settings::编辑框_后, "，请交卷");
    EXPECT_TRUE(this->passTimeUntil([this] {
        const std::string shown = this->line();
        return shown.starts_with("剩余0时0分2") && shown.ends_with("秒，请交卷");
    })) << "shown: "
        << this->line();
}

TYPED_TEST_P(ProgramScenarios, ClosedWhileItRunsTheWindowOpensAgainAtTheNextSetting)
{
    this->start("", "", "30");
    ASSERT_TRUE(this->showsLine("0时0分29秒"));
    this->harness.closeByUser(Window::CountdownWindow);
    ASSERT_TRUE(this->passTimeUntil([this] { return !this->countdownOpen(); }));
    this->harness.passTime(1200ms);
    EXPECT_NE(this->runtime->ReadProperty({Window::SettingsWindow, ""}, Property::Width), 0)
        << "the settings window stays";

    this->start("", "", "20");
    EXPECT_TRUE(this->showsLine("0时0分19秒")) << "shown: " << this->line();
}

TYPED_TEST_P(ProgramScenarios, TheFontDialogCancelledLeavesTheLineAndConfirmedRestylesIt)
{
    this->start("", "", "30");
    ASSERT_TRUE(this->showsLine("0时0分29秒"));
    WindowRuntime& runtime = *this->runtime;
    const std::int32_t colour = runtime.ReadProperty(Countdown::透明标签1, Property::TextColour);
    ASSERT_NE(colour, 0x800000);

    this->harness.answerNextDialog({.confirm = false, .colour = 0x800000, .underline = true});
    this->harness.press(Countdown::透明标签1, 0, MouseButton::Primary);
    ASSERT_TRUE(this->passTimeUntil([this] { return this->harness.dialogsAnswered == 1; }))
        << "no font dialog came";
    this->harness.passTime(200ms);
    EXPECT_EQ(runtime.ReadProperty(Countdown::透明标签1, Property::TextColour), colour);
    EXPECT_EQ(this->labelFont(FontField::Underline), 0);

    this->harness.answerNextDialog(
        {.confirm = true, .colour = 0x800000, .underline = true, .strikeOut = true});
    this->harness.press(Countdown::透明标签1, 0, MouseButton::Primary);
    EXPECT_TRUE(this->passTimeUntil([&] {
        return runtime.ReadProperty(Countdown::透明标签1, Property::TextColour) == 0x800000;
    })) << "the chosen colour reached the line";
    EXPECT_EQ(this->labelFont(FontField::Underline), 1);
    EXPECT_EQ(this->labelFont(FontField::StrikeOut), 1);
    const std::string before = this->line();
    EXPECT_TRUE(this->passTimeUntil([&] { return this->line() != before; })) << "the line goes on counting";
}

TYPED_TEST_P(ProgramScenarios, CharactersOutsideGbkReachTheLine)
{
    if (const auto reason = this->harness.lacksFourByteCharacters())
        GTEST_SKIP() << *reason;
    this->enter(Settings::编辑框_前, "𠮷");
    this->enter(Settings::编辑框_后, "😀");
    this->start("", "", "2");
    EXPECT_TRUE(this->showsLine("𠮷0时0分1秒😀")) << "shown: " << this->line();
}

REGISTER_TYPED_TEST_SUITE_P(
    ProgramScenarios, TheLineCountsDownEachSecondWithItsBorrows,
    FullWidthDigitsCountAsTypedAndOneTickCanBorrowTwice, AtZeroTheOptionsCloseTheWindowOrShowTheEndText,
    FullScreenFillsTheScreenWithTheCountingLine, SettingAgainWhileItRunsStartsOverFromTheNewLength,
    ATextChangedWhileItRunsShowsAtTheNextSecond, ClosedWhileItRunsTheWindowOpensAgainAtTheNextSetting,
    TheFontDialogCancelledLeavesTheLineAndConfirmedRestylesIt, CharactersOutsideGbkReachTheLine);
