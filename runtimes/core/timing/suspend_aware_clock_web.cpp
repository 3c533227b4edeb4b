#include "runtimes/core/timing/clock.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

// performance.now() is monotonic, but some browsers stop it while the machine sleeps; Date.now() goes
// on through sleep but follows every change of the wall clock, backwards too. This clock advances with
// performance.now() and adds what the wall clock gained beyond it between two readings, when that is
// more than a slewing clock drifts: time the machine spent asleep. A wall clock set back is ignored,
// so the clock never runs backwards; one set forward counts as sleep, the price of a clock that a
// sleeping tab cannot stop.
class PageClock : public MonotonicClock {
public:
    std::chrono::nanoseconds now() const override
    {
        const double performanceMs = emscripten_get_now();
        const double wallMs = emscripten_date_now();
        if (m_read) {
            const double slept = (wallMs - m_wallMs) - (performanceMs - m_performanceMs);
            if (slept > sleepThresholdMs)
                m_sleptMs += slept;
        }
        m_read = true;
        m_performanceMs = performanceMs;
        m_wallMs = wallMs;
        return std::chrono::nanoseconds(static_cast<std::int64_t>((performanceMs + m_sleptMs) * 1e6));
    }

private:
    static constexpr double sleepThresholdMs = 250;
    mutable bool m_read = false;
    mutable double m_performanceMs = 0;
    mutable double m_wallMs = 0;
    mutable double m_sleptMs = 0;
};

} // namespace

const MonotonicClock& SuspendAwareClock()
{
    static const PageClock clock;
    return clock;
}
