#include "qtruntime/suspend_aware_clock.h"

#if defined(__linux__)
#include <time.h>
#endif

std::chrono::nanoseconds SuspendAwareNow()
{
#if defined(__linux__)
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
#endif
    // Elsewhere the steady clock; whether it runs during suspend depends on the system.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}
