#pragma once
// The event side of a periodic timer on a TickGrid, apart from whatever wakes the thread. Timers that
// share a thread are delivered together, in due order, by a TimerQueue (the core's timer controls,
// runtimes/core/core_timer.h, are), and each sleeps for the wait it gives next; a timer alone on its
// thread is a queue of one. When the thread or the machine was held up, the events owed meanwhile are
// delivered back to back.

#include "runtimes/core/timing/clock.h"
#include "runtimes/core/timing/tick_grid.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class GridEvents {
public:
    explicit GridEvents(const MonotonicClock& clock = SuspendAwareClock()) : m_clock(clock) {}

    // What each event runs.
    void setFired(std::function<void()> fired) { m_fired = std::move(fired); }
    // Observes each delivery with its lateness against its due time; for measurements.
    std::function<void(std::chrono::nanoseconds lateness)> delivered;

    // Starting a running timer restarts its grid from now; a period of 0 or less stops it. Returns
    // how long to wait for the first event, or nothing when stopped.
    std::optional<std::chrono::milliseconds> start(std::chrono::milliseconds period);
    void stop();
    bool running() const { return m_grid.running(); }
    // 0 when stopped.
    std::chrono::milliseconds period() const
    {
        return m_grid.running() ? m_grid.period() : std::chrono::milliseconds(0);
    }
    std::chrono::nanoseconds nextDue() const { return m_grid.nextDue(); }
    // Counts starts over every timer of the process: of two timers, the one started later has the
    // greater number, even where the clock read the same for both.
    std::uint64_t startOrder() const { return m_startOrder; }

    // Delivers the earliest event owed at now, if any; true when it did.
    bool deliverNext(std::chrono::nanoseconds now);
    // How long from now to the next due time, rounded up; nothing when stopped.
    std::optional<std::chrono::milliseconds> waitForNext() const;

private:
    const MonotonicClock& m_clock;
    std::function<void()> m_fired;
    TickGrid m_grid;
    std::uint64_t m_startOrder = 0;
};
