#pragma once
// The due times of a periodic timer on a fixed grid from its start: start + period, start + 2 periods,
// and so on. Each due time is owed exactly one event, however late the caller comes to collect it, so
// a timer built on it neither drifts nor loses the periods during which the thread or the machine was
// held up. Plain arithmetic on a clock reading that the caller supplies.

#include <chrono>
#include <cstdint>

class TickGrid {
public:
    using Clock = std::chrono::nanoseconds;

    // (Re)starts the grid at now; the first due time is one period later.
    void start(Clock now, std::chrono::milliseconds period);
    void stop() { m_running = false; }
    bool running() const { return m_running; }
    std::chrono::milliseconds period() const { return m_period; }

    // Collects the earliest event owed at now and not yet collected, if there is one, and marks it
    // delivered; events are collected one at a time, so that a handler run between two may stop or
    // restart the grid.
    bool collectNext(Clock now);
    // The due time of the next event not yet delivered.
    Clock nextDue() const { return m_start + m_period * (m_delivered + 1); }

private:
    Clock m_start{};
    std::chrono::milliseconds m_period{0};
    std::int64_t m_delivered = 0;
    bool m_running = false;
};
