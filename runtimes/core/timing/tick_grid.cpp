#include "runtimes/core/timing/tick_grid.h"

void TickGrid::start(Clock now, std::chrono::milliseconds period)
{
    m_start = now;
    m_period = period;
    m_delivered = 0;
    m_running = period.count() > 0;
}

bool TickGrid::collectNext(Clock now)
{
    if (!m_running || now < nextDue())
        return false;
    ++m_delivered;
    return true;
}
