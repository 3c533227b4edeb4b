#pragma once
// The behaviour that handlers rely on, as one suite that runs against every run time. The suite has
// windows of its own, one control of each kind, so that it tests the run time rather than the
// program. A run time joins with a harness (contract_harness.h) and one line:
//     INSTANTIATE_TYPED_TEST_SUITE_P(Name, RuntimeContract, NameHarness);

#include "program/seam/program_text.h"
#include "tests/contract/contract_harness.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace contract {

using namespace std::chrono_literals;

// What the windows' handlers saw; reset by each test.
struct Seen {
    int clicks = 0;
    int presses = 0;
    std::int32_t heldKeys = -1;
    int startupTicks = 0;
    int secondTicks = 0;
    // Each timer event in order: 's' for the start-up window's timer, 'c' for the second window's.
    std::string ticks;
    int created = 0;
    int resized = 0;
    enum class OnCreate { Nothing, OpenItself, CloseItself, MaximiseItself } onCreate = OnCreate::Nothing;
    // The second window's creation ("create" as its handler begins, "created" as it ends) and size
    // events in order, each size with the width read in it.
    std::vector<std::string> events;
};
inline Seen seen;

inline void Clicked()
{
    ++seen.clicks;
}
inline void StartupTicked()
{
    ++seen.startupTicks;
    seen.ticks += 's';
}
inline void SecondTicked()
{
    ++seen.secondTicks;
    seen.ticks += 'c';
}
inline void SecondCreated();
inline void SecondResized()
{
    ++seen.resized;
    seen.events.push_back(
        "size " + std::to_string(Runtime().ReadProperty({Window::CountdownWindow, ""}, Property::Width)));
}
inline void Pressed(std::int32_t, std::int32_t, std::int32_t heldKeys)
{
    ++seen.presses;
    seen.heldKeys = heldKeys;
}

inline constexpr LabelStyle style{"黑体", 19};

namespace startup {
inline constexpr ControlRef option{Window::SettingsWindow, "option"};
inline constexpr ControlRef number{Window::SettingsWindow, "number"};
inline constexpr ControlRef text{Window::SettingsWindow, "text"};
inline constexpr ControlRef label{Window::SettingsWindow, "label"};
inline constexpr ControlRef button{Window::SettingsWindow, "button"};
inline constexpr ControlRef timer{Window::SettingsWindow, "timer"};
} // namespace startup
namespace second {
inline constexpr ControlRef dialog{Window::CountdownWindow, "dialog"};
inline constexpr ControlRef label{Window::CountdownWindow, "label"};
inline constexpr ControlRef timer{Window::CountdownWindow, "timer"};
inline constexpr ControlRef window{Window::CountdownWindow, ""};
} // namespace second

using enum ControlKind;
using enum StartState;
// clang-format off
inline constexpr std::array startupControls{
    ControlSpec{.name = startup::option.control, .kind = CheckBox, .rect = {10, 10, 150, 24}, .caption = "选项", .start = Unchecked},
    ControlSpec{.name = startup::button.control, .kind = Button, .rect = {170, 10, 80, 30}, .caption = "按钮", .start = Shown,
                .event = Event::Click, .onEvent = Clicked},
    ControlSpec{.name = startup::number.control, .kind = NumberBox, .rect = {10, 50, 100, 24}, .caption = "", .start = Empty, .accessibleName = "数"},
    ControlSpec{.name = startup::text.control, .kind = TextEdit, .rect = {10, 80, 240, 60}, .caption = "", .start = Empty, .accessibleName = "文"},
    ControlSpec{.name = startup::label.control, .kind = TransparentLabel, .rect = {10, 150, 240, 30}, .caption = "标签", .start = Shown},
    ControlSpec{.name = startup::timer.control, .kind = Timer, .rect = {}, .caption = "", .start = Stopped,
                .event = Event::TimerFired, .onEvent = StartupTicked},
};
inline constexpr std::array secondControls{
    ControlSpec{.name = second::dialog.control, .kind = FontDialog, .rect = {}, .caption = "", .start = Shown, .style = &style},
    ControlSpec{.name = second::label.control, .kind = TransparentLabel, .rect = {0, 0, 200, 100}, .caption = "透明标签", .start = Shown,
                .event = Event::Mouse, .onMouse = Pressed, .style = &style},
    ControlSpec{.name = second::timer.control, .kind = Timer, .rect = {}, .caption = "", .start = Stopped,
                .event = Event::TimerFired, .onEvent = SecondTicked},
};
// clang-format on
static_assert(TableIsSound(startupControls));
static_assert(TableIsSound(secondControls));

inline constexpr WindowLayout startupWindow{.caption = "合同",
                                            .rect = {40, 40, 260, 200},
                                            .resizable = false,
                                            .onCreate = nullptr,
                                            .onResize = nullptr,
                                            .controls = startupControls};
inline constexpr WindowLayout secondWindow{.caption = "",
                                           .rect = {60, 60, 200, 100},
                                           .resizable = true,
                                           .onCreate = SecondCreated,
                                           .onResize = SecondResized,
                                           .controls = secondControls};

inline void SecondCreated()
{
    ++seen.created;
    seen.events.push_back("create");
    if (seen.onCreate == Seen::OnCreate::MaximiseItself)
        Runtime().WriteProperty({Window::CountdownWindow, ""}, Property::WindowState, FontField::None,
                                MaximisedState);
    else if (seen.onCreate == Seen::OnCreate::OpenItself)
        Runtime().OpenWindow(Window::CountdownWindow);
    else if (seen.onCreate == Seen::OnCreate::CloseItself)
        Runtime().CloseWindow(Window::CountdownWindow);
    seen.events.push_back("created");
}

// The program's bytes of UTF-8 source text.
inline std::string gb(const char* utf8)
{
    return ProgramTextFromUtf8(utf8);
}

inline std::string bytesOf(const Text& text)
{
    return text.isAbsent() ? std::string() : std::string(text.get());
}

} // namespace contract

template <class Harness> class RuntimeContract : public ::testing::Test {
protected:
    RuntimeContract()
    {
        contract::seen = {};
        runtime = &harness.start(WindowLayouts(contract::startupWindow, contract::secondWindow));
        runtime->LoadStartupWindow(Window::SettingsWindow);
    }

    bool open(Window window) { return runtime->ReadProperty({window, ""}, Property::Width) != 0; }
    std::string read(ControlRef ref, Property property = Property::Caption, FontField field = FontField::None)
    {
        return contract::bytesOf(runtime->ReadTextProperty(ref, property, field));
    }
    std::int32_t fontField(FontField field)
    {
        return runtime->ReadProperty(contract::second::dialog, Property::Font, field);
    }
    // Lets time pass until the condition holds; false when it did not within a generous deadline.
    bool passTimeUntil(const std::function<bool()>& condition)
    {
        for (int waited = 0; waited < 100 && !condition(); ++waited)
            harness.passTime(std::chrono::milliseconds(100));
        return condition();
    }
    void skipWithoutFourByteCharacters()
    {
        if (const auto reason = harness.lacksFourByteCharacters())
            GTEST_SKIP() << *reason;
    }

    Harness harness;
    WindowRuntime* runtime = nullptr;
};

TYPED_TEST_SUITE_P(RuntimeContract);

using namespace contract;

TYPED_TEST_P(RuntimeContract, AWindowNotOpenReadsAsNothingAndIgnoresWrites)
{
    WindowRuntime& runtime = *this->runtime;
    EXPECT_EQ(runtime.ReadProperty(second::window, Property::Width), 0);
    EXPECT_EQ(runtime.ReadProperty(second::label, Property::Height), 0);
    EXPECT_EQ(runtime.ReadProperty(second::timer, Property::Period), 0);
    EXPECT_TRUE(runtime.ReadTextProperty(second::label, Property::Caption).isAbsent());
    runtime.WriteProperty(second::label, Property::Caption, FontField::None, gb("写给关闭的窗口").c_str());
    runtime.WriteProperty(second::timer, Property::Period, FontField::None, 100);
    runtime.WriteProperty(second::window, Property::WindowState, FontField::None, MaximisedState);

    runtime.OpenWindow(Window::CountdownWindow);
    EXPECT_EQ(this->read(second::label), ProgramTextFromUtf8("透明标签")) << "the write went nowhere";
    EXPECT_EQ(runtime.ReadProperty(second::timer, Property::Period), 0);
    EXPECT_EQ(runtime.ReadProperty(second::window, Property::WindowState), NormalState);
}

TYPED_TEST_P(RuntimeContract, OpeningAnOpenWindowDoesNothing)
{
    this->harness.runLoop(
        [this] {
            this->runtime->OpenWindow(Window::CountdownWindow);
            this->runtime->WriteProperty(second::label, Property::Caption, FontField::None,
                                         gb("保留").c_str());
            this->runtime->OpenWindow(Window::CountdownWindow);
            EXPECT_EQ(seen.created, 1);
            EXPECT_EQ(this->read(second::label), gb("保留")) << "the open window was not built again";
            this->runtime->CloseWindow(Window::SettingsWindow);
        },
        5s);
}

TYPED_TEST_P(RuntimeContract, AWindowOpenedFromItsOwnCreationIsCreatedOnce)
{
    seen.onCreate = Seen::OnCreate::OpenItself;
    this->runtime->OpenWindow(Window::CountdownWindow);
    EXPECT_EQ(seen.created, 1);
    EXPECT_TRUE(this->open(Window::CountdownWindow));
}

TYPED_TEST_P(RuntimeContract, AWindowClosedFromItsOwnCreationStaysClosed)
{
    seen.onCreate = Seen::OnCreate::CloseItself;
    this->runtime->OpenWindow(Window::CountdownWindow);
    EXPECT_EQ(seen.created, 1);
    EXPECT_FALSE(this->open(Window::CountdownWindow));
    EXPECT_TRUE(this->open(Window::SettingsWindow));
    // It can be opened again, and built anew.
    seen.onCreate = Seen::OnCreate::Nothing;
    this->runtime->OpenWindow(Window::CountdownWindow);
    EXPECT_EQ(seen.created, 2);
    EXPECT_TRUE(this->open(Window::CountdownWindow));
}

TYPED_TEST_P(RuntimeContract, ClosingTheStartupWindowClosesTheOthersAndEndsTheLoop)
{
    const bool ended = this->harness.runLoop(
        [this] {
            this->runtime->OpenWindow(Window::CountdownWindow);
            this->runtime->CloseWindow(Window::SettingsWindow);
            EXPECT_FALSE(this->open(Window::CountdownWindow)) << "the other window closed with it";
        },
        10s);
    EXPECT_TRUE(ended) << "the message loop went on after the start-up window closed";
}

TYPED_TEST_P(RuntimeContract, TheUserClosingTheStartupWindowEndsTheLoop)
{
    const bool ended =
        this->harness.runLoop([this] { this->harness.closeByUser(Window::SettingsWindow); }, 10s);
    EXPECT_TRUE(ended);
}

TYPED_TEST_P(RuntimeContract, AStartupWindowClosedBeforeTheLoopLeavesNoLoopToRun)
{
    this->runtime->CloseWindow(Window::SettingsWindow);
    bool ran = false;
    EXPECT_TRUE(this->harness.runLoop([&ran] { ran = true; }, 10s));
    EXPECT_FALSE(ran) << "no event comes once the program is over";
}

TYPED_TEST_P(RuntimeContract, ClosingAnotherWindowLeavesTheLoopRunning)
{
    const bool ended = this->harness.runLoop(
        [this] {
            this->runtime->OpenWindow(Window::CountdownWindow);
            this->runtime->CloseWindow(Window::CountdownWindow);
            this->runtime->OpenWindow(Window::CountdownWindow);
            this->harness.closeByUser(Window::CountdownWindow);
            EXPECT_FALSE(this->open(Window::CountdownWindow));
            EXPECT_TRUE(this->open(Window::SettingsWindow));
        },
        1500ms);
    EXPECT_FALSE(ended);
}

TYPED_TEST_P(RuntimeContract, ATimerFiresAtItsPeriodAndStopsAtZero)
{
    WindowRuntime& runtime = *this->runtime;
    runtime.WriteProperty(startup::timer, Property::Period, FontField::None, 100);
    EXPECT_EQ(runtime.ReadProperty(startup::timer, Property::Period), 100);
    ASSERT_TRUE(this->passTimeUntil([] { return seen.startupTicks >= 3; })) << "the timer did not fire";

    runtime.WriteProperty(startup::timer, Property::Period, FontField::None, 0);
    EXPECT_EQ(runtime.ReadProperty(startup::timer, Property::Period), 0);
    const int ticks = seen.startupTicks;
    this->harness.passTime(500ms);
    EXPECT_EQ(seen.startupTicks, ticks) << "a stopped timer fired";
}

TYPED_TEST_P(RuntimeContract, WritingThePeriodAgainRestartsTheInterval)
{
    WindowRuntime& runtime = *this->runtime;
    runtime.WriteProperty(startup::timer, Property::Period, FontField::None, 2000);
    this->harness.passTime(1200ms);
    runtime.WriteProperty(startup::timer, Property::Period, FontField::None, 2000);
    this->harness.passTime(1200ms);
    EXPECT_EQ(seen.startupTicks, 0) << "2.4 s after the first write, but 1.2 s after the second";
    EXPECT_TRUE(this->passTimeUntil([] { return seen.startupTicks >= 1; }));
}

TYPED_TEST_P(RuntimeContract, AClosedWindowsTimerIsGone)
{
    WindowRuntime& runtime = *this->runtime;
    runtime.OpenWindow(Window::CountdownWindow);
    runtime.WriteProperty(second::timer, Property::Period, FontField::None, 100);
    ASSERT_TRUE(this->passTimeUntil([] { return seen.secondTicks >= 1; }));
    runtime.CloseWindow(Window::CountdownWindow);
    const int ticks = seen.secondTicks;
    this->harness.passTime(500ms);
    EXPECT_EQ(seen.secondTicks, ticks);
    runtime.OpenWindow(Window::CountdownWindow);
    EXPECT_EQ(runtime.ReadProperty(second::timer, Property::Period), 0) << "a reopened window starts stopped";
}

TYPED_TEST_P(RuntimeContract, TimersOfOnePeriodFireInTheOrderTheyWereStartedInEveryPeriod)
{
    WindowRuntime& runtime = *this->runtime;
    runtime.OpenWindow(Window::CountdownWindow);
    runtime.WriteProperty(startup::timer, Property::Period, FontField::None, 150);
    runtime.WriteProperty(second::timer, Property::Period, FontField::None, 150);
    ASSERT_TRUE(this->passTimeUntil([] { return seen.secondTicks >= 6; })) << "the timers did not fire";

    // The start-up window's timer first in every period, also where a stall made both catch up.
    std::string expected;
    for (int period = 0; period < seen.startupTicks; ++period)
        expected += period < seen.secondTicks ? "sc" : "s";
    EXPECT_EQ(seen.ticks, expected);
}

TYPED_TEST_P(RuntimeContract, TheDialogsResultsChangeOnlyWhenItIsConfirmed)
{
    WindowRuntime& runtime = *this->runtime;
    runtime.OpenWindow(Window::CountdownWindow);
    const std::int32_t colour = runtime.ReadProperty(second::dialog, Property::TextColour);
    const std::int32_t underline = this->fontField(FontField::Underline);
    ASSERT_NE(colour, 0x800000);

    this->harness.answerNextDialog({.confirm = false, .colour = 0x800000, .underline = !underline});
    EXPECT_NE(runtime.ShowDialog(second::dialog), DialogConfirmed);
    EXPECT_EQ(runtime.ReadProperty(second::dialog, Property::TextColour), colour);
    EXPECT_EQ(this->fontField(FontField::Underline), underline);

    this->harness.answerNextDialog(
        {.confirm = true, .colour = 0x800000, .underline = true, .strikeOut = true});
    EXPECT_EQ(runtime.ShowDialog(second::dialog), DialogConfirmed);
    EXPECT_EQ(runtime.ReadProperty(second::dialog, Property::TextColour), 0x800000);
    EXPECT_EQ(this->fontField(FontField::Underline), 1);
    EXPECT_EQ(this->fontField(FontField::StrikeOut), 1);
    EXPECT_GT(this->fontField(FontField::Size), 0);
    EXPECT_FALSE(this->read(second::dialog, Property::Font, FontField::FaceName).empty());
}

TYPED_TEST_P(RuntimeContract, ADialogOpenWhenItsWindowClosesIsCancelled)
{
    WindowRuntime& runtime = *this->runtime;
    runtime.OpenWindow(Window::CountdownWindow);
    const std::int32_t colour = runtime.ReadProperty(second::dialog, Property::TextColour);
    ASSERT_NE(colour, 0x800000);

    this->harness.answerNextDialog({.confirm = true, .colour = 0x800000, .windowClosesFirst = true});
    EXPECT_NE(runtime.ShowDialog(second::dialog), DialogConfirmed);
    EXPECT_FALSE(this->harness.dialogOutlivedItsWindow) << "closing the window left its dialog open";
    EXPECT_FALSE(this->open(Window::CountdownWindow));

    // Built anew, the window's dialog offers its first choice again, and works.
    runtime.OpenWindow(Window::CountdownWindow);
    EXPECT_EQ(runtime.ReadProperty(second::dialog, Property::TextColour), colour);
    this->harness.answerNextDialog({.confirm = true, .colour = 0x800000});
    EXPECT_EQ(runtime.ShowDialog(second::dialog), DialogConfirmed);
    EXPECT_EQ(runtime.ReadProperty(second::dialog, Property::TextColour), 0x800000);
}

TYPED_TEST_P(RuntimeContract, ALabelsLookAndSizeReadBackAsWritten)
{
    WindowRuntime& runtime = *this->runtime;
    runtime.OpenWindow(Window::CountdownWindow);
    const auto write = [&runtime](FontField field, std::int32_t value) {
        runtime.WriteProperty(second::label, Property::Font, field, value);
    };
    const auto fontField = [&runtime](FontField field) {
        return runtime.ReadProperty(second::label, Property::Font, field);
    };
    const FontField styles[] = {FontField::Bold, FontField::Italic, FontField::Underline,
                                FontField::StrikeOut};

    runtime.WriteProperty(second::label, Property::Font, FontField::FaceName, gb("楷体").c_str());
    write(FontField::Size, 33);
    for (FontField style : styles)
        write(style, 1);
    runtime.WriteProperty(second::label, Property::TextColour, FontField::None, 0x123456);
    runtime.WriteProperty(second::label, Property::Width, FontField::None, 150);
    runtime.WriteProperty(second::label, Property::Height, FontField::None, 80);
    EXPECT_EQ(this->read(second::label, Property::Font, FontField::FaceName), gb("楷体"));
    EXPECT_EQ(fontField(FontField::Size), 33);
    for (FontField style : styles)
        EXPECT_EQ(fontField(style), 1) << "style " << static_cast<int>(style);
    EXPECT_EQ(runtime.ReadProperty(second::label, Property::TextColour), 0x123456);
    EXPECT_EQ(runtime.ReadProperty(second::label, Property::Width), 150);
    EXPECT_EQ(runtime.ReadProperty(second::label, Property::Height), 80);

    // Each style off again; a size of 0 cannot be drawn and leaves the size as it was.
    for (FontField style : styles)
        write(style, 0);
    write(FontField::Size, 0);
    runtime.WriteProperty(second::label, Property::TextColour, FontField::None, 0xFFFFFF);
    for (FontField style : styles)
        EXPECT_EQ(fontField(style), 0) << "style " << static_cast<int>(style);
    EXPECT_EQ(fontField(FontField::Size), 33);
    EXPECT_EQ(runtime.ReadProperty(second::label, Property::TextColour), 0xFFFFFF);
}

TYPED_TEST_P(RuntimeContract, AClickAndAPressReachTheirHandlersWithTheKeysHeld)
{
    this->runtime->OpenWindow(Window::CountdownWindow);
    this->harness.click(startup::button);
    EXPECT_TRUE(this->passTimeUntil([] { return seen.clicks >= 1; }))
        << "the click did not reach its handler";

    this->harness.press(second::label, ShiftHeld | ControlHeld, MouseButton::Primary);
    ASSERT_TRUE(this->passTimeUntil([] { return seen.presses >= 1; }))
        << "the press did not reach its handler";
    EXPECT_EQ(seen.heldKeys, ShiftHeld | ControlHeld);
    this->harness.press(second::label, 0, MouseButton::Primary);
    ASSERT_TRUE(this->passTimeUntil([] { return seen.presses >= 2; }));
    EXPECT_EQ(seen.heldKeys, 0);
    EXPECT_EQ(seen.clicks, 1);
}

TYPED_TEST_P(RuntimeContract, OnlyThePrimaryButtonReachesThePressHandler)
{
    this->runtime->OpenWindow(Window::CountdownWindow);
    for (MouseButton other : {MouseButton::Secondary, MouseButton::Middle}) {
        this->harness.press(second::label, 0, other);
        this->harness.passTime(300ms);
        EXPECT_EQ(seen.presses, 0) << "button " << static_cast<int>(other) << " reached the handler";
    }
    // The primary button's press comes after theirs, so that any of theirs has come by then.
    this->harness.press(second::label, 0, MouseButton::Primary);
    ASSERT_TRUE(this->passTimeUntil([] { return seen.presses >= 1; })) << "the primary button's press";
    this->harness.passTime(300ms);
    EXPECT_EQ(seen.presses, 1);
}

TYPED_TEST_P(RuntimeContract, NumbersReadAsTheUserMeansThem)
{
    struct Case {
        const char* name;
        const char* utf8;
        std::int32_t value;
    } cases[] = {
        {"ASCII digits", "12", 12},
        {"full-width digits", "１２", 12},
        {"full-width minus", "－５", -5},
        {"full-width plus", "＋７", 7},
        {"ASCII sign", "-30", -30},
        {"blanks around", "  42  ", 42},
        {"empty", "", 0},
        {"blanks only", "   ", 0},
        {"no digits", "abc", 0},
        {"digits then other characters", "12abc", 12},
        {"largest", "2147483647", 2147483647},
        {"above the largest", "2147483648", 2147483647},
        {"far above", "99999999999999999999", 2147483647},
        {"smallest", "-2147483648", -2147483647 - 1},
        {"below the smallest", "-2147483649", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(this->runtime->TextToInteger(ProgramTextFromUtf8(c.utf8).c_str()), c.value) << c.name;

    const std::int32_t values[] = {0, 7, -1, 2147483647, -2147483647 - 1};
    const char* texts[] = {"0", "7", "-1", "2147483647", "-2147483648"};
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(contract::bytesOf(this->runtime->IntegerToText(values[i])), texts[i]);
}

TYPED_TEST_P(RuntimeContract, WhatTheUserTypesReadsBackAsItsBytes)
{
    this->harness.typeInto(startup::number, "１２");
    EXPECT_EQ(this->read(startup::number, Property::Content), ProgramTextFromUtf8("１２"));
    this->harness.typeInto(startup::text, "距离\n下课");
    EXPECT_EQ(this->read(startup::text, Property::Content), ProgramTextFromUtf8("距离\n下课"));
    EXPECT_EQ(this->runtime->ReadProperty(startup::option, Property::Checked), 0);
    this->runtime->WriteProperty(startup::option, Property::Checked, FontField::None, 1);
    EXPECT_EQ(this->runtime->ReadProperty(startup::option, Property::Checked), 1);
}

TYPED_TEST_P(RuntimeContract, CharactersOutsideGbkSurviveTheRoundTrip)
{
    this->skipWithoutFourByteCharacters();
    // GTEST_SKIP in the helper returned from the helper only.
    if (this->IsSkipped())
        return;
    const std::string bytes = ProgramTextFromUtf8("𠮷野家😀");
    ASSERT_EQ(bytes.size(), 4u + 2u + 2u + 4u) << "four bytes each for 𠮷 and 😀";
    this->runtime->WriteProperty(startup::label, Property::Caption, FontField::None, bytes.c_str());
    EXPECT_EQ(this->read(startup::label), bytes);
    this->harness.typeInto(startup::text, "𠮷野家😀");
    EXPECT_EQ(this->read(startup::text, Property::Content), bytes);
}

TYPED_TEST_P(RuntimeContract, EveryTextHandedOutIsAFreshBlockOfTheCallers)
{
    WindowRuntime& runtime = *this->runtime;
    runtime.WriteProperty(startup::label, Property::Caption, FontField::None, gb("标签").c_str());
    Text first = runtime.ReadTextProperty(startup::label, Property::Caption);
    Text second = runtime.ReadTextProperty(startup::label, Property::Caption);
    ASSERT_FALSE(first.isAbsent());
    ASSERT_FALSE(second.isAbsent());
    EXPECT_NE(first.get(), second.get());
    const_cast<char*>(first.get())[0] = 'X';
    EXPECT_EQ(contract::bytesOf(second), ProgramTextFromUtf8("标签"));
    EXPECT_EQ(this->read(startup::label), ProgramTextFromUtf8("标签"))
        << "the run time kept a copy of its own";

    // A text handed in stays the caller's: changing it afterwards changes nothing shown.
    std::string handedIn = ProgramTextFromUtf8("前");
    runtime.WriteProperty(startup::label, Property::Caption, FontField::None, handedIn.c_str());
    handedIn[0] = 'Y';
    EXPECT_EQ(this->read(startup::label), ProgramTextFromUtf8("前"));
    runtime.WriteProperty(startup::label, Property::Caption, FontField::None,
                          static_cast<const char*>(nullptr));
    EXPECT_EQ(this->read(startup::label), "") << "an absent text writes the empty text";
}

TYPED_TEST_P(RuntimeContract, FullScreenFillsTheScreenAndReportsTheSize)
{
    WindowRuntime& runtime = *this->runtime;
    runtime.OpenWindow(Window::CountdownWindow);
    const int resizedBefore = seen.resized;
    runtime.WriteProperty(second::window, Property::WindowState, FontField::None, MaximisedState);
    ASSERT_TRUE(this->passTimeUntil([&] {
        return runtime.ReadProperty(second::window, Property::Width) > secondWindow.rect.width;
    })) << "the window did not grow";
    EXPECT_EQ(runtime.ReadProperty(second::window, Property::WindowState), MaximisedState);
    EXPECT_GT(seen.resized, resizedBefore) << "the size change reached the window's handler";
}

TYPED_TEST_P(RuntimeContract, ABoxTakesWhatReadsAsANumberAndRefusesTheRest)
{
    struct Case {
        const char* name;
        const char* typed;
        const char* shown;
        std::int32_t value;
        // U+00A0 is four bytes in GB18030 and has no GBK byte at all.
        bool outsideGbk = false;
    } cases[] = {
        {"ASCII digits and sign", "-30", "-30", -30},
        {"full-width digits and sign", "＋１２", "＋１２", 12},
        {"ideographic spaces around, as a Chinese input method types them", "\u3000４２\u3000",
         "\u3000４２\u3000", 42},
        {"no-break spaces around", "\u00A07\u00A0", "\u00A07\u00A0", 7, true},
        {"a letter", "1a2", "12", 12},
        {"a second sign", "+-3", "+3", 3},
        {"a decimal point", "1.5", "15", 15},
        {"a space inside the number", "1 2", "1 ", 1},
    };
    const auto lacksFourByteCharacters = this->harness.lacksFourByteCharacters();
    for (const Case& c : cases) {
        if (c.outsideGbk && lacksFourByteCharacters)
            continue;
        this->runtime->WriteProperty(startup::number, Property::Content, FontField::None, "");
        this->harness.typeInto(startup::number, c.typed);
        const std::string shown = this->read(startup::number, Property::Content);
        EXPECT_EQ(Utf8FromProgramText(shown), c.shown) << c.name;
        EXPECT_EQ(this->runtime->TextToInteger(shown.c_str()), c.value) << c.name;
    }
    if (lacksFourByteCharacters)
        GTEST_SKIP() << "row \"no-break spaces around\" not typed: " << *lacksFourByteCharacters;
}

TYPED_TEST_P(RuntimeContract, ANewWindowIsCreatedBeforeItsFirstSizeChange)
{
    this->runtime->OpenWindow(Window::CountdownWindow);
    ASSERT_TRUE(this->passTimeUntil([] { return seen.resized >= 1; })) << "no size event after opening";
    ASSERT_GE(seen.events.size(), 3u);
    EXPECT_EQ(seen.events[0], "create") << "a size event came before the creation event";
    EXPECT_EQ(seen.events[1], "created") << "a size event came while the creation handler ran";
    EXPECT_EQ(seen.events[2], "size " + std::to_string(secondWindow.rect.width));
}

TYPED_TEST_P(RuntimeContract, TheSizeHandlerSeesWhatTheCreationHandlerAskedFor)
{
    seen.onCreate = Seen::OnCreate::MaximiseItself;
    WindowRuntime& runtime = *this->runtime;
    runtime.OpenWindow(Window::CountdownWindow);
    ASSERT_TRUE(this->passTimeUntil([&] {
        return runtime.ReadProperty(second::window, Property::Width) > secondWindow.rect.width &&
               seen.events.back() ==
                   "size " + std::to_string(runtime.ReadProperty(second::window, Property::Width));
    })) << "the last size event did not see the maximised width";
    ASSERT_GE(seen.events.size(), 2u);
    EXPECT_EQ(seen.events[0], "create");
    EXPECT_EQ(seen.events[1], "created") << "a size event came while the creation handler ran";
}

REGISTER_TYPED_TEST_SUITE_P(
    RuntimeContract, AWindowNotOpenReadsAsNothingAndIgnoresWrites, OpeningAnOpenWindowDoesNothing,
    AWindowOpenedFromItsOwnCreationIsCreatedOnce, AWindowClosedFromItsOwnCreationStaysClosed,
    ClosingTheStartupWindowClosesTheOthersAndEndsTheLoop, TheUserClosingTheStartupWindowEndsTheLoop,
    AStartupWindowClosedBeforeTheLoopLeavesNoLoopToRun, ClosingAnotherWindowLeavesTheLoopRunning,
    ATimerFiresAtItsPeriodAndStopsAtZero, WritingThePeriodAgainRestartsTheInterval, AClosedWindowsTimerIsGone,
    TimersOfOnePeriodFireInTheOrderTheyWereStartedInEveryPeriod, TheDialogsResultsChangeOnlyWhenItIsConfirmed,
    ADialogOpenWhenItsWindowClosesIsCancelled, ALabelsLookAndSizeReadBackAsWritten,
    AClickAndAPressReachTheirHandlersWithTheKeysHeld, OnlyThePrimaryButtonReachesThePressHandler,
    NumbersReadAsTheUserMeansThem, WhatTheUserTypesReadsBackAsItsBytes,
    CharactersOutsideGbkSurviveTheRoundTrip, EveryTextHandedOutIsAFreshBlockOfTheCallers,
    FullScreenFillsTheScreenAndReportsTheSize, ABoxTakesWhatReadsAsANumberAndRefusesTheRest,
    ANewWindowIsCreatedBeforeItsFirstSizeChange, TheSizeHandlerSeesWhatTheCreationHandlerAskedFor);
