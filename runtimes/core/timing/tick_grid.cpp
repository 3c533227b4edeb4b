#include "runtimes/core/timing/tick_grid.h"

void TickGrid::start(Clock now, std::chrono::milliseconds period)
{
    m_start = now;
    m_period = period;
    m_delivered = 0;
    m_running = period.count() > 0;
}

std::int64_t TickGrid::collect(Clock now)
{
    if (!m_running || now < nextDue())
        return 0;
    const std::int64_t due = (now - m_start) / m_period;
    const std::int64_t owed = due - m_delivered;
    m_delivered = due;
    return owed;
}

bool TickGrid::collectNext(Clock now)
{
    if (!m_running || now < nextDue())
        return false;
    ++m_delivered;
    return true;
}
