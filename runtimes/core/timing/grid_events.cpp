#include "runtimes/core/timing/grid_events.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> starts{0};

} // namespace

std::optional<std::chrono::milliseconds> GridEvents::start(std::chrono::milliseconds period)
{
    m_startOrder = ++starts;
    m_grid.start(m_clock.now(), period);
    return waitForNext();
}

void GridEvents::stop()
{
    m_grid.stop();
}

bool GridEvents::deliverNext(std::chrono::nanoseconds now)
{
    const auto due = m_grid.nextDue();
    if (!m_grid.collectNext(now))
        return false;
    if (delivered)
        delivered(now - due);
    if (m_fired)
        m_fired();
    return true;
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
