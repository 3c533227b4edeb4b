#pragma once
// The time still to count, as three counters lowered once a second by the tick. The counters are not
// kept in normal form: 90 seconds stay 90, and a field refilled by a borrow counts from 60 down to 1.

#include <cstdint>

extern std::int32_t remainingHours;
extern std::int32_t remainingMinutes;
extern std::int32_t remainingSeconds;

// Handler of the settings window's timer: one tick.
void SettingsTimerFired();

// Lowers the counters by one second, then composes a new display line from them.
void CountdownTick();

// The counter update alone: the first step of a tick.
void UpdateCounters();

// True when all three counters are exactly 0.
bool CountdownFinished();
