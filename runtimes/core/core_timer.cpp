#include "runtimes/core/core_timer.h"

CoreTimer::CoreTimer(TimerQueue& queue, const MonotonicClock& clock, std::function<void()> fired)
    : m_queue(queue), m_events(clock)
{
    m_events.setFired(std::move(fired));
    m_queue.add(m_events);
}

CoreTimer::~CoreTimer()
{
    m_queue.remove(m_events);
}

std::int32_t CoreTimer::read(Property property, FontField) const
{
    return property == Property::Period ? static_cast<std::int32_t>(m_events.period().count()) : 0;
}

void CoreTimer::write(Property property, FontField, std::int32_t value)
{
    // Every write restarts the grid, so the next event comes a full period after it.
    if (property != Property::Period)
        return;
    m_events.start(std::chrono::milliseconds(value));
    arm();
}

void CoreTimer::close()
{
    m_events.stop();
    arm();
}

void CoreTimer::rearm()
{
    if (m_armedFor != nextDue())
        arm();
}

std::optional<std::chrono::nanoseconds> CoreTimer::nextDue() const
{
    return m_events.running() ? std::optional(m_events.nextDue()) : std::nullopt;
}

void CoreTimer::arm()
{
    m_wakeUp->wakeAfter(m_events.waitForNext());
    m_armedFor = nextDue();
}
