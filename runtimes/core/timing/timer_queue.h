#pragma once
// Periodic timers that share one thread, delivered in the order their events fell due. Each timer keeps
// its own grid of due times and its own wake-up; whichever wake-up comes, the queue delivers every
// event that any of its timers owes by then, earliest due first, and of two due at the same moment the
// one started first. So two timers of one period started a moment apart fire in that order in every
// period, however late, early or out of order the toolkit delivers their wake-ups, and a stall is
// caught up in the same order. What wakes the thread again is left to the caller.

#include "runtimes/core/timing/grid_events.h"

#include <chrono>
#include <vector>

class TimerQueue {
public:
    void add(GridEvents& timer);
    void remove(GridEvents& timer);

    // Delivers every event owed at now, one at a time; a handler may start, stop, add or remove timers
    // meanwhile, and a timer restarted by one is due a full period after now.
    void deliverOwed(std::chrono::nanoseconds now);

private:
    GridEvents* earliestOwed(std::chrono::nanoseconds now) const;

    // A few: one for each open window that has a timer, so a scan beats a heap.
    std::vector<GridEvents*> m_timers;
};
