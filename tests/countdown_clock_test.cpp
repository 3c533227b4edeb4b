#include "program/engine/countdown_clock.h"
#include "program/settings_window/settings_window.h"
#include "tests/program_fixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace {

struct Counters {
    std::int32_t hours, minutes, seconds;
    bool operator==(const Counters&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counters& c)
{
    return out << c.hours << '/' << c.minutes << '/' << c.seconds;
}

void set(Counters c)
{
    remainingHours = c.hours;
    remainingMinutes = c.minutes;
    remainingSeconds = c.seconds;
}

Counters now()
{
    return {remainingHours, remainingMinutes, remainingSeconds};
}

// Ticks until finished, or -1 when still running after the limit.
long ticksToFinish(Counters start, long limit)
{
    set(start);
    for (long ticks = 0; ticks <= limit; ++ticks) {
        if (CountdownFinished())
            return ticks;
        UpdateCounters();
    }
    return -1;
}

} // namespace

TEST(CountdownClock, TicksLowerTheCountersByTheBorrowRules)
{
    const struct {
        const char* name;
        Counters start;
        std::vector<Counters> afterEachTick;
    } cases[] = {
        {"seconds only", {0, 0, 3}, {{0, 0, 2}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}}},
        {"a refilled minute shows 60 seconds", {0, 1, 1}, {{0, 0, 60}, {0, 0, 59}}},
        {"0/1/2", {0, 1, 2}, {{0, 1, 1}, {0, 0, 60}, {0, 0, 59}}},
        {"0/2/1", {0, 2, 1}, {{0, 1, 60}, {0, 1, 59}}},
        {"an hour borrow needs no used-up seconds", {1, 0, 5}, {{0, 60, 4}, {0, 60, 3}}},
        {"1/0/2", {1, 0, 2}, {{0, 60, 1}, {0, 59, 60}, {0, 59, 59}}},
        {"one tick borrows twice", {1, 1, 1}, {{0, 60, 60}, {0, 60, 59}}},
        {"2/1/1", {2, 1, 1}, {{1, 60, 60}}},
        {"seconds above 59 are not carried", {0, 0, 90}, {{0, 0, 89}, {0, 0, 88}}},
        {"minutes above 59 are not carried", {0, 75, 1}, {{0, 74, 60}, {0, 74, 59}}},
        {"whole minutes", {0, 1, 0}, {{0, 0, 59}, {0, 0, 58}}},
        {"whole minutes above one", {0, 5, 0}, {{0, 4, 59}}},
        {"whole hours", {1, 0, 0}, {{0, 59, 59}, {0, 59, 58}}},
        {"an hour and a second", {1, 0, 1}, {{0, 60, 0}, {0, 59, 59}, {0, 59, 58}}},
        {"negative seconds run away from 0", {0, 0, -5}, {{0, 0, -6}, {0, 0, -7}}},
        {"negative minutes still borrow", {0, -1, 3}, {{0, -1, 2}, {0, -1, 1}, {0, -2, 60}, {0, -2, 59}}},
        {"negative hours still borrow", {-1, 0, 5}, {{-2, 60, 4}, {-2, 60, 3}}},
        {"finished stays finished", {0, 0, 0}, {{0, 0, 0}, {0, 0, 0}}},
    };
    for (const auto& c : cases) {
        set(c.start);
        for (std::size_t tick = 0; tick < c.afterEachTick.size(); ++tick) {
            UpdateCounters();
            EXPECT_EQ(now(), c.afterEachTick[tick]) << c.name << ", tick " << tick + 1;
        }
    }
}

TEST(CountdownClock, EveryNonNegativeStartFinishesAfterOneTickPerSecond)
{
    for (std::int32_t hours = 0; hours <= 2; ++hours)
        for (std::int32_t minutes = 0; minutes <= 61; ++minutes)
            for (std::int32_t seconds = 0; seconds <= 61; ++seconds) {
                const long expected = 3600L * hours + 60L * minutes + seconds;
                ASSERT_EQ(ticksToFinish({hours, minutes, seconds}, expected + 1), expected)
                    << "start " << Counters{hours, minutes, seconds};
            }
}

TEST(CountdownClock, EdgeStartsTakeTheirTickCounts)
{
    const struct {
        Counters start;
        long ticks;
    } cases[] = {{{0, 0, 1}, 1},    {{0, 1, 1}, 61},    {{0, 1, 2}, 62},   {{0, 2, 1}, 121},
                 {{1, 0, 5}, 3605}, {{1, 0, 2}, 3602},  {{1, 1, 1}, 3661}, {{0, 75, 1}, 4501},
                 {{0, 0, 90}, 90},  {{10, 0, 0}, 36000}};
    for (const auto& c : cases)
        EXPECT_EQ(ticksToFinish(c.start, c.ticks + 1), c.ticks) << "start " << c.start;
}

TEST(CountdownClock, NegativeCountdownsNeverFinish)
{
    for (Counters start : {Counters{0, 0, -5}, Counters{0, -1, 3}, Counters{-1, 0, 5}})
        EXPECT_EQ(ticksToFinish(start, 10000), -1) << "start " << start;
}

TEST(CountdownClock, DecrementsWrapAtTheMostNegativeValue)
{
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    set({0, 0, lowest});
    UpdateCounters();
    EXPECT_EQ(now(), (Counters{0, 0, highest}));

    set({0, lowest, 1});
    UpdateCounters();
    EXPECT_EQ(now(), (Counters{0, highest, 60}));
}

TEST(CountdownClock, FinishedOnlyWhenAllThreeAreZero)
{
    for (Counters c : {Counters{0, 0, 1}, Counters{0, 1, 0}, Counters{1, 0, 0}, Counters{0, 0, -1}}) {
        set(c);
        EXPECT_FALSE(CountdownFinished()) << c;
    }
    set({0, 0, 0});
    EXPECT_TRUE(CountdownFinished());
}

using CountdownTickTest = ProgramTest;

TEST_F(CountdownTickTest, TimerFiringUpdatesThenComposesEvenWhenFinished)
{
    runtime.OpenWindow(Window::SettingsWindow);
    setCounters(0, 1, 1);
    SettingsTimerFired();
    EXPECT_EQ(line(), "0时0分60秒");

    setCounters(0, 0, 0);
    SettingsTimerFired();
    SettingsTimerFired();
    EXPECT_EQ(line(), "0时0分0秒");
    EXPECT_EQ(runtime.liveBlocks(), 1u) << "only the latest line stays between ticks";
}
