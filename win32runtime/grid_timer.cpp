#include "win32runtime/grid_timer.h"

GridTimer::GridTimer(HWND window, const MonotonicClock& clock) : m_window(window), m_events(clock) {}

GridTimer::~GridTimer()
{
    stop();
}

void GridTimer::start(std::chrono::milliseconds period)
{
    wakeAfter(m_events.start(period));
}

void GridTimer::stop()
{
    m_events.stop();
    wakeAfter(std::nullopt);
}

void GridTimer::deliverOwed()
{
    // One wake-up per due time: the next is set after the delivery, from the grid.
    KillTimer(m_window, id());
    // A handler that restarted or stopped this timer has set the wake-up itself.
    if (const auto wait = m_events.deliverOwed())
        wakeAfter(wait);
}

void GridTimer::wakeAfter(std::optional<std::chrono::milliseconds> wait)
{
    if (!wait) {
        KillTimer(m_window, id());
        return;
    }
    const auto ms = std::max<long long>(wait->count(), USER_TIMER_MINIMUM);
    SetTimer(m_window, id(), static_cast<UINT>(std::min<long long>(ms, USER_TIMER_MAXIMUM)), nullptr);
}
