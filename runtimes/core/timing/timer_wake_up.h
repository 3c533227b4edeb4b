#pragma once
// What wakes the thread for a timer, the one thing about timers that a run time supplies: a one-shot
// wake-up that the run time's loop delivers. The core keeps every timer's grid of due times
// (runtimes/core/core_timer.h) and asks for the next wake-up after each; when one comes, every timer's
// owed events are delivered in due order (timer_queue.h), whichever timer's wake-up it was.
//
// Each run time has one provider, named for it (QtTimerWakeUp, Win32TimerWakeUp, WebTimerWakeUp,
// FakeTimerWakeUp); it must stay safe to destroy after its window was closed, and a wake-up that was
// already on its way when it went must find nothing to run.

#include <chrono>
#include <optional>

class TimerWakeUp {
public:
    virtual ~TimerWakeUp() = default;
    // Wakes once after this wait, replacing any wake-up asked for before; nothing cancels it.
    virtual void wakeAfter(std::optional<std::chrono::milliseconds> wait) = 0;
};
