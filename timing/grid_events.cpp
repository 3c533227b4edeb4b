/*
 * Turns a running grid of due times into handler calls and tells the caller how long to wait for
 * the next one, or nothing when the grid is not running.
 */
#include "timing/grid_events.h"

std::optional<std::chrono::milliseconds> GridEvents::start(std::chrono::milliseconds period)
{
    ++m_generation;
    m_grid.start(m_clock.now(), period);
    return waitForNext();
}

void GridEvents::stop()
{
    ++m_generation;
    m_grid.stop();
}

std::optional<std::chrono::milliseconds> GridEvents::deliverOwed()
{
    const auto now = m_clock.now();
    const auto firstDue = m_grid.nextDue();
    const std::int64_t owed = m_grid.collect(now);
    const unsigned generation = m_generation;
    // A handler that calls start or stop changes m_generation, which drops the rest of this batch.
    for (std::int64_t i = 0; i < owed && generation == m_generation; ++i) {
        // First due at 100 ms, period 50, now 210: lateness is 110, then 60, then 10.
        if (delivered)
            delivered(now - (firstDue + m_grid.period() * i));
        if (m_fired)
            m_fired();
    }
    if (generation != m_generation)
        return std::nullopt;
    return waitForNext();
}

std::optional<std::chrono::milliseconds> GridEvents::waitForNext() const
{
    using namespace std::chrono;
    if (!m_grid.running())
        return std::nullopt;
    const nanoseconds wait = m_grid.nextDue() - m_clock.now();
    // Round up: waking a little early would find nothing owed and cost a second wake-up.
    return wait.count() <= 0 ? milliseconds(0) : ceil<milliseconds>(wait);
}
