#include "program/countdown_window/countdown_window.h"
#include "program/settings_window/settings_window.h"
#include "tests/program_fixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono_literals;

// The tick and the refresh are two timers of one second, the refresh started just after the tick.
// However the toolkit orders or skews their wake-ups, each second's refresh comes after that second's
// tick, so the line goes down one second at a time and never shows a second twice.

struct WakeUp {
    Window window;
    // From the second's due time on the toolkit's clock: late when positive, early when negative.
    std::chrono::milliseconds offset;
};

struct WakeUpScript {
    const char* name;
    std::vector<WakeUp> eachSecond;
};

void PrintTo(const WakeUpScript& script, std::ostream* out)
{
    *out << script.name;
}

class ThreeSecondCountdown : public ProgramTest {
protected:
    ThreeSecondCountdown()
    {
        runtime.OpenWindow(Window::SettingsWindow);
        runtime.type(Settings::编辑框_秒, "3");
        runtime.click(Settings::按钮1);
        started = runtime.now();
    }
    std::string shown() { return runtime.caption(Countdown::透明标签1); }

    std::chrono::nanoseconds started;
};

class TimerOrderTest : public ThreeSecondCountdown, public ::testing::WithParamInterface<WakeUpScript> {};

constexpr Window tick = Window::SettingsWindow;
constexpr Window refresh = Window::CountdownWindow;

TEST_P(TimerOrderTest, EverySecondIsShownOnceInOrder)
{
    const char* const lines[] = {"0时0分2秒", "0时0分1秒", "0时0分0秒"};
    for (int second = 1; second <= 3; ++second) {
        const auto due = started + std::chrono::seconds(second);
        for (const WakeUp& wakeUp : GetParam().eachSecond) {
            const std::string before = shown();
            runtime.wakeTimerAt(wakeUp.window, due + wakeUp.offset);
            // Before the second is due nothing is owed, so nothing changes.
            EXPECT_EQ(shown(), wakeUp.offset < 0ms ? before : lines[second - 1])
                << "second " << second << ", the " << (wakeUp.window == tick ? "tick" : "refresh")
                << "'s wake-up at " << wakeUp.offset.count() << " ms";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    WakeUps, TimerOrderTest,
    ::testing::Values(WakeUpScript{"InDueOrder", {{tick, 0ms}, {refresh, 0ms}}},
                      WakeUpScript{"TheRefreshsFirstTheTicks1msLate", {{refresh, 0ms}, {tick, 1ms}}},
                      // It finds nothing owed yet on the clock and asks to be woken again.
                      WakeUpScript{"TheTicks1msEarlyThenTheRefreshs",
                                   {{tick, -1ms}, {refresh, 0ms}, {tick, 1ms}}},
                      WakeUpScript{"TheRefreshsLateTheTicksLater", {{refresh, 2ms}, {tick, 300ms}}}),
    [](const ::testing::TestParamInfo<WakeUpScript>& info) { return info.param.name; });

TEST_F(ThreeSecondCountdown, ATimerWhoseEventAnotherWakeUpDeliveredAsksForItsNextDueTime)
{
    ASSERT_EQ(runtime.wakeUpDue(tick), started + 1s);
    runtime.wakeTimerAt(refresh, started + 1s + 500ms);
    ASSERT_EQ(shown(), "0时0分2秒") << "the refresh's wake-up delivered the tick it found owed";
    EXPECT_EQ(runtime.wakeUpDue(tick), started + 2s)
        << "the tick's wake-up still waits for the second already delivered, and would come for nothing";
    EXPECT_EQ(runtime.wakeUpDue(refresh), started + 2s);
}

TEST_F(ThreeSecondCountdown, AStallIsCaughtUpByWhicheverWakeUpComes)
{
    runtime.wakeTimerAt(refresh, started + 3s + 500ms);
    EXPECT_EQ(shown(), "0时0分0秒") << "the refresh's wake-up delivered the ticks it found owed too";
}
