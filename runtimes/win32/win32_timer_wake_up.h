#pragma once
// What wakes a timer of a window: a one-shot window timer (SetTimer) on the window, under an identifier
// of its own. Window timers also fire inside modal loops (a dialog, a window being dragged), so the
// countdown goes on meanwhile; the wake-up is late by up to the system's timer granularity, and the
// core's grid keeps that lateness from adding up.

#include "runtimes/core/timing/timer_wake_up.h"

#include <functional>
#include <windows.h>

class Win32TimerWakeUp : public TimerWakeUp {
public:
    Win32TimerWakeUp(HWND window, std::function<void()> woke);
    ~Win32TimerWakeUp() override;
    Win32TimerWakeUp(const Win32TimerWakeUp&) = delete;
    Win32TimerWakeUp& operator=(const Win32TimerWakeUp&) = delete;

    void wakeAfter(std::optional<std::chrono::milliseconds> wait) override;

    // The window procedure's part: runs the wake-up with this identifier. A WM_TIMER that was already
    // queued when its wake-up went finds nothing and only stops its window timer. True when the
    // identifier is one of the wake-ups'.
    static bool Woke(HWND window, UINT_PTR id);

private:
    HWND m_window;
    UINT_PTR m_id;
    std::function<void()> m_woke;
};
