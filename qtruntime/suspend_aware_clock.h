#pragma once
// A monotonic clock that also runs while the machine is suspended, so that a countdown stands where
// real time says after the lid is opened again.

#include <chrono>

std::chrono::nanoseconds SuspendAwareNow();
