#include "runtimes/core/timing/clock.h"

#include <time.h>

namespace {

// CLOCK_BOOTTIME goes on counting through suspend, where CLOCK_MONOTONIC stops.
class BootTimeClock : public MonotonicClock {
public:
    std::chrono::nanoseconds now() const override
    {
        timespec now{};
        if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
            return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
        // Kernels before 2.6.39 lack it; the steady clock is the next best.
        return std::chrono::steady_clock::now().time_since_epoch();
    }
};

} // namespace

const MonotonicClock& SuspendAwareClock()
{
    static const BootTimeClock clock;
    return clock;
}
