#pragma once
// The time still to count, as three counters lowered by one second at each tick. The counters are not
// kept in normal form: 90 seconds stay 90, and a field refilled by a borrow counts from 60 down to 1.
// What drives the tick and what is shown from the counters is left to the windows.

#include <cstdint>

// Each tick stands for one second. The tick and the countdown window's refresh both run at this period,
// on timers of their own.
inline constexpr std::int32_t countdownPeriodMs = 1000;

extern std::int32_t remainingHours;
extern std::int32_t remainingMinutes;
extern std::int32_t remainingSeconds;

// Lowers the counters by one second; a finished countdown stays at 0/0/0.
void UpdateCounters();

// True when all three counters are exactly 0.
bool CountdownFinished();
