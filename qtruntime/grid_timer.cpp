#include "qtruntime/grid_timer.h"

#include "qtruntime/suspend_aware_clock.h"

GridTimer::GridTimer(std::function<void()> fired, QObject* parent, Now now)
    : QObject(parent), m_fired(std::move(fired)), m_now(now ? std::move(now) : SuspendAwareNow)
{
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    connect(&m_wakeUp, &QTimer::timeout, this, &GridTimer::deliverOwed);
}

void GridTimer::start(std::chrono::milliseconds period)
{
    ++m_generation;
    m_grid.start(m_now(), period);
    scheduleNext();
}

void GridTimer::stop()
{
    ++m_generation;
    m_grid.stop();
    m_wakeUp.stop();
}

void GridTimer::deliverOwed()
{
    const auto now = m_now();
    const auto firstDue = m_grid.nextDue();
    const std::int64_t owed = m_grid.collect(now);
    const unsigned generation = m_generation;
    for (std::int64_t i = 0; i < owed && generation == m_generation; ++i) {
        if (delivered)
            delivered(now - (firstDue + m_grid.period() * i));
        if (m_fired)
            m_fired();
    }
    if (generation == m_generation)
        scheduleNext();
}

void GridTimer::scheduleNext()
{
    if (!m_grid.running())
        return;
    using namespace std::chrono;
    const nanoseconds wait = m_grid.nextDue() - m_now();
    // Round up: waking a little early would find nothing owed and cost a second wake-up.
    const auto waitMs = wait.count() <= 0 ? milliseconds(0) : ceil<milliseconds>(wait);
    m_wakeUp.start(waitMs);
}
