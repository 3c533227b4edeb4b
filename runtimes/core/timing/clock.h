#pragma once
// Where the timers read the time: a monotonic clock that also runs while the machine is suspended, so
// that a countdown stands where real time says after the lid is opened again. Tests hand the timers a
// clock they advance themselves.

#include <chrono>

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::chrono::nanoseconds now() const = 0;
};

// The system's suspend-aware clock; each platform has its own implementation beside this header.
const MonotonicClock& SuspendAwareClock();
