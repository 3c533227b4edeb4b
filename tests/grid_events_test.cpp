#include "runtimes/core/timing/grid_events.h"
#include "runtimes/core/timing/tick_grid.h"
#include "runtimes/core/timing/timer_queue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {
// Every event owed at now, collected one at a time as a queue collects them.
int CollectOwed(TickGrid& grid, std::chrono::nanoseconds now)
{
    int owed = 0;
    while (grid.collectNext(now))
        ++owed;
    return owed;
}
} // namespace

TEST(TickGrid, OwesOneEventPerElapsedPeriodOnAFixedGrid)
{
    TickGrid grid;
    grid.start(100s, 1000ms);
    EXPECT_EQ(CollectOwed(grid, 100s + 999ms), 0);
    EXPECT_EQ(CollectOwed(grid, 101s + 3ms), 1);
    EXPECT_EQ(grid.nextDue(), 102s) << "a late event does not move the grid";
    EXPECT_EQ(CollectOwed(grid, 107s + 500ms), 6) << "a stall is owed every due time it passed: 102 to 107";
    EXPECT_EQ(CollectOwed(grid, 107s + 900ms), 0);
    grid.stop();
    EXPECT_EQ(CollectOwed(grid, 200s), 0);
}

class TestClock : public MonotonicClock {
public:
    std::chrono::nanoseconds now() const override { return reading; }
    std::chrono::nanoseconds reading = 5000s;
};

// One timer alone on its thread, a queue of one.
class GridTimerTest : public ::testing::Test {
protected:
    GridTimerTest()
    {
        timer.setFired([this] { ++fired; });
        queue.add(timer);
    }

    // What the timer's wake-up does when it comes: delivers what is owed, then says how long to sleep.
    std::optional<std::chrono::milliseconds> wake()
    {
        queue.deliverOwed(now);
        return timer.waitForNext();
    }
    // The wake-up coming at each of these moments.
    void runUntil(std::chrono::nanoseconds end, std::chrono::nanoseconds step)
    {
        while (now < end) {
            now = std::min(now + step, end);
            wake();
        }
    }

    TestClock clock;
    std::chrono::nanoseconds& now = clock.reading;
    int fired = 0;
    GridEvents timer{clock};
    TimerQueue queue;
};

TEST_F(GridTimerTest, AFiveSecondStallDeliversExactlyFiveEvents)
{
    timer.start(1000ms);
    now += 5s + 20ms;
    wake();
    EXPECT_EQ(fired, 5);
}

TEST_F(GridTimerTest, TenSimulatedMinutesDeliverSixHundredEvents)
{
    timer.start(1000ms);
    const auto end = now + 600s;
    runUntil(end, 7ms);
    EXPECT_EQ(fired, 600);
}

TEST_F(GridTimerTest, ARestartInTheMiddleStartsANewGrid)
{
    timer.start(1000ms);
    now += 2s + 600ms;
    wake();
    ASSERT_EQ(fired, 2);

    timer.start(1000ms); // a press of the button
    now += 900ms;
    wake();
    EXPECT_EQ(fired, 2) << "the next event comes a full period after the restart";
    now += 100ms;
    wake();
    EXPECT_EQ(fired, 3);
}

TEST_F(GridTimerTest, LatenessIsMeasuredAgainstEachDueTime)
{
    std::vector<std::chrono::nanoseconds> lateness;
    timer.delivered = [&](std::chrono::nanoseconds late) { lateness.push_back(late); };
    timer.start(1000ms);
    now += 3s + 250ms;
    wake();
    EXPECT_EQ(lateness, (std::vector<std::chrono::nanoseconds>{2250ms, 1250ms, 250ms}));
}

TEST_F(GridTimerTest, AStoppedTimerOwesNothing)
{
    timer.start(1000ms);
    timer.stop();
    now += 10s;
    wake();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timer.period(), 0ms);
}

TEST_F(GridTimerTest, TheWaitReachesTheNextDueTimeRoundedUp)
{
    EXPECT_EQ(timer.start(1000ms), 1000ms);
    now += 1s + 300us;
    EXPECT_EQ(wake(), 1000ms) << "999.7 ms to the next due time, rounded up";
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer.start(0ms), std::nullopt) << "a period of 0 stops the timer";
}

TEST_F(GridTimerTest, AHandlerThatRestartsItsTimerEndsTheBatchOwedToTheOldGrid)
{
    timer.start(1000ms);
    timer.setFired([this] {
        ++fired;
        timer.start(1000ms);
    });
    now += 5s;
    EXPECT_EQ(wake(), 1000ms) << "the next event is a full period after the restart";
    EXPECT_EQ(fired, 1) << "the four other events belonged to the grid the restart replaced";
    now += 1s;
    wake();
    EXPECT_EQ(fired, 2);
}

// Two timers of one period on a queue, the second started 1 ms after the first; each event leaves its
// timer's letter in `order`.
class TimerQueueTest : public ::testing::Test {
protected:
    TimerQueueTest()
    {
        first.setFired([this] { order += 'a'; });
        second.setFired([this] { order += 'b'; });
        queue.add(first);
        queue.add(second);
    }
    void startBoth(std::chrono::milliseconds apart)
    {
        first.start(1000ms);
        now += apart;
        second.start(1000ms);
    }

    TestClock clock;
    std::chrono::nanoseconds& now = clock.reading;
    std::string order;
    GridEvents first{clock};
    GridEvents second{clock};
    TimerQueue queue;
};

TEST_F(TimerQueueTest, AStallIsCaughtUpInDueOrderAcrossTimers)
{
    startBoth(1ms);
    now += 3s + 500ms;
    queue.deliverOwed(now);
    EXPECT_EQ(order, "ababab");
}

TEST_F(TimerQueueTest, ATimerStartedFirstGoesFirstWhenBothAreDueAtOnce)
{
    // Registered in the other order, and read from a clock too coarse to tell the starts apart.
    TimerQueue reversed;
    reversed.add(second);
    reversed.add(first);
    startBoth(0ms);
    now += 2s;
    reversed.deliverOwed(now);
    EXPECT_EQ(order, "abab");
}

TEST_F(TimerQueueTest, OnlyWhatIsOwedComes)
{
    startBoth(1ms);
    now += 999ms;
    queue.deliverOwed(now);
    EXPECT_EQ(order, "a") << "the second is due 1 ms later";
    now += 1ms;
    queue.deliverOwed(now);
    EXPECT_EQ(order, "ab");
}

TEST_F(TimerQueueTest, ATimerStoppedByAnotherTimersHandlerDeliversNothingMore)
{
    first.setFired([this] {
        order += 'a';
        if (order == "aba")
            second.stop();
    });
    startBoth(1ms);
    now += 3s;
    queue.deliverOwed(now);
    EXPECT_EQ(order, "abaa") << "the second's events at 2 and 3 s were owed when it was stopped";
}
