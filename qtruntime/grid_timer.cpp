/*
 * Arms a single-shot timer with the wait that m_events returns after each start or delivery, so
 * each wake-up is set from the grid and not from the previous timeout.
 */
#include "qtruntime/grid_timer.h"

GridTimer::GridTimer(QObject* parent, const MonotonicClock& clock) : QObject(parent), m_events(clock)
{
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    connect(&m_wakeUp, &QTimer::timeout, this, &GridTimer::deliverOwed);
}

void GridTimer::start(std::chrono::milliseconds period)
{
    // No wait means nothing is due, so a wake-up still pending is cancelled.
    const auto wait = m_events.start(period);
    if (wait)
        m_wakeUp.start(*wait);
    else
        m_wakeUp.stop();
}

void GridTimer::stop()
{
    m_events.stop();
    m_wakeUp.stop();
}

void GridTimer::deliverOwed()
{
    // A handler that restarted or stopped this timer has set the wake-up itself.
    if (const auto wait = m_events.deliverOwed())
        m_wakeUp.start(*wait);
}
