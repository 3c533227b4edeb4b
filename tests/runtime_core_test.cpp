// The core's own rules for a window's life and the program's end, on the fake: what every run time gets
// from it without writing a line.

#include "runtimes/fake/fake_runtime.h"
#include "tests/fake_misuse.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

FakeRuntime* fake = nullptr;
int cleanups = 0;
int buildsWhileTheHandlerRan = -1;

inline constexpr ControlRef timer{Window::CountdownWindow, "timer"};

void CountCleanup()
{
    ++cleanups;
}

// Closes the timer's own window, then looks whether the window is still built under the handler.
void CloseOwnWindow()
{
    Runtime().CloseWindow(Window::CountdownWindow);
    buildsWhileTheHandlerRan = fake->window(Window::CountdownWindow).liveBuilds;
}

inline constexpr std::array<ControlSpec, 0> noControls{};
inline constexpr std::array timerControls{
    ControlSpec{.name = timer.control,
                .kind = ControlKind::Timer,
                .rect = {},
                .caption = "",
                .start = StartState::Stopped,
                .event = Event::TimerFired,
                .onEvent = CloseOwnWindow},
};
static_assert(TableIsSound(timerControls));

inline constexpr WindowLayout startup{.caption = "起",
                                      .rect = {0, 0, 100, 100},
                                      .resizable = false,
                                      .onCreate = nullptr,
                                      .onResize = nullptr,
                                      .controls = noControls};
inline constexpr WindowLayout timed{.caption = "时",
                                    .rect = {0, 0, 100, 100},
                                    .resizable = true,
                                    .onCreate = nullptr,
                                    .onResize = nullptr,
                                    .controls = timerControls};

inline constexpr LabelStyle lineStyle{"黑体", 19};
inline constexpr ControlRef line{Window::CountdownWindow, "line"};
inline constexpr std::array lineControls{
    ControlSpec{.name = line.control,
                .kind = ControlKind::TransparentLabel,
                .rect = {0, 0, 200, 100},
                .caption = "线",
                .start = StartState::Shown,
                .style = &lineStyle},
};
static_assert(TableIsSound(lineControls));
inline constexpr WindowLayout lined{.caption = "线",
                                    .rect = {0, 0, 200, 100},
                                    .resizable = true,
                                    .onCreate = nullptr,
                                    .onResize = nullptr,
                                    .controls = lineControls};

class RuntimeCoreLife : public ::testing::Test {
protected:
    RuntimeCoreLife() { cleanups = 0; }
};

} // namespace

TEST_F(RuntimeCoreLife, TheCleanUpRunsOnceWhicheverEndComesFirst)
{
    {
        FakeRuntime runtime(WindowLayouts(startup, timed));
        runtime.RegisterCleanup(CountCleanup);
        runtime.ExitProgram(0);
        EXPECT_EQ(cleanups, 1) << "the program's exit runs it";
    }
    EXPECT_EQ(cleanups, 1) << "and the run time's end does not run it again";
    {
        FakeRuntime runtime(WindowLayouts(startup, timed));
        runtime.RegisterCleanup(CountCleanup);
    }
    EXPECT_EQ(cleanups, 2) << "a run time ended before the program exited runs it once";
}

TEST_F(RuntimeCoreLife, AWindowClosedByItsOwnTimersHandlerGoesOnlyWhenTheHandlerHasReturned)
{
    FakeRuntime runtime(WindowLayouts(startup, timed));
    fake = &runtime;
    runtime.LoadStartupWindow(Window::SettingsWindow);
    runtime.OpenWindow(Window::CountdownWindow);
    runtime.WriteProperty(timer, Property::Period, FontField::None, 100);
    runtime.passTime(150ms);
    EXPECT_EQ(buildsWhileTheHandlerRan, 1) << "the window and its timer were taken down under the handler";
    EXPECT_EQ(runtime.window(Window::CountdownWindow).liveBuilds, 0) << "and once it returned they went";
    EXPECT_EQ(runtime.periodOf(timer), 0);
    fake = nullptr;
}

// Each part of a label's look that the program writes is shown at once, whatever is written after it:
// the run time's label is given the look as the program reads it back.
TEST(RuntimeCoreLabel, EachPartOfTheLookWrittenAloneIsShownAtOnce)
{
    FakeRuntime runtime(WindowLayouts(startup, lined));
    runtime.OpenWindow(Window::CountdownWindow);
    const struct {
        const char* name;
        Property property;
        FontField field;
        std::int32_t value;
    } writes[] = {
        {"colour", Property::TextColour, FontField::None, 0x123456},
        {"size", Property::Font, FontField::Size, 40},
        {"bold", Property::Font, FontField::Bold, 1},
        {"italic", Property::Font, FontField::Italic, 1},
        {"underline", Property::Font, FontField::Underline, 1},
        {"strike-through", Property::Font, FontField::StrikeOut, 1},
    };
    for (const auto& write : writes) {
        runtime.WriteProperty(line, write.property, write.field, write.value);
        EXPECT_EQ(LookValue(runtime.control(line).look, write.property, write.field), write.value)
            << write.name;
    }
    runtime.WriteProperty(line, Property::Font, FontField::FaceName, ProgramTextFromUtf8("楷体").c_str());
    EXPECT_EQ(Utf8FromProgramText(runtime.control(line).look.faceName), "楷体");
}
