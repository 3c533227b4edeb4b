#include "runtimes/core/timing/timer_queue.h"

#include <algorithm>
#include <utility>

void TimerQueue::add(GridEvents& timer)
{
    m_timers.push_back(&timer);
}

void TimerQueue::remove(GridEvents& timer)
{
    std::erase(m_timers, &timer);
}

void TimerQueue::deliverOwed(std::chrono::nanoseconds now)
{
    // Looked for afresh after each event, since its handler may have changed any timer.
    while (GridEvents* earliest = earliestOwed(now))
        earliest->deliverNext(now);
}

GridEvents* TimerQueue::earliestOwed(std::chrono::nanoseconds now) const
{
    GridEvents* earliest = nullptr;
    for (GridEvents* timer : m_timers) {
        if (!timer->running() || timer->nextDue() > now)
            continue;
        if (!earliest || std::pair(timer->nextDue(), timer->startOrder()) <
                             std::pair(earliest->nextDue(), earliest->startOrder()))
            earliest = timer;
    }
    return earliest;
}
