// The core's own rules for a window's life and the program's end, on the fake: what every run time gets
// from it without writing a line.

#include "runtimes/fake/fake_runtime.h"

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
