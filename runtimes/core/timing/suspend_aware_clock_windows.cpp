#include "runtimes/core/timing/clock.h"

#include <windows.h>

namespace {

// The interrupt time counts on through sleep and hibernation, in 100-ns units; QueryInterruptTime
// reads it precisely (Windows 10 and later). Before that, QueryUnbiasedInterruptTime would leave sleep
// out, so the fallback is the performance counter, which on Windows 7 and 8 also runs through sleep
// on most machines but is not promised to.
class InterruptTimeClock : public MonotonicClock {
public:
    InterruptTimeClock()
    {
        if (HMODULE kernel = GetModuleHandleW(L"kernelbase.dll"))
            // Through the generic function type, which the compiler accepts any function type from.
            m_queryInterruptTime = reinterpret_cast<QueryInterruptTimeFunction>(
                reinterpret_cast<void (*)()>(GetProcAddress(kernel, "QueryInterruptTime")));
        LARGE_INTEGER frequency{};
        QueryPerformanceFrequency(&frequency);
        m_counterFrequency = frequency.QuadPart;
    }

    std::chrono::nanoseconds now() const override
    {
        if (m_queryInterruptTime) {
            ULONGLONG units = 0;
            m_queryInterruptTime(&units);
            return std::chrono::nanoseconds(static_cast<long long>(units) * 100);
        }
        LARGE_INTEGER counter{};
        QueryPerformanceCounter(&counter);
        const long long seconds = counter.QuadPart / m_counterFrequency;
        const long long rest = counter.QuadPart % m_counterFrequency;
        return std::chrono::seconds(seconds) +
               std::chrono::nanoseconds(rest * 1'000'000'000 / m_counterFrequency);
    }

private:
    using QueryInterruptTimeFunction = void(WINAPI*)(PULONGLONG);
    QueryInterruptTimeFunction m_queryInterruptTime = nullptr;
    long long m_counterFrequency = 1;
};

} // namespace

const MonotonicClock& SuspendAwareClock()
{
    static const InterruptTimeClock clock;
    return clock;
}
