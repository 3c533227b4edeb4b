#pragma once
// What wakes a timer of a window: a one-shot window timer (SetTimer) on the window, under an identifier
// of its own. Window timers also fire inside modal loops (a dialog, a window being dragged), so the
// countdown goes on meanwhile; the wake-up is late by up to the system's timer granularity, and the
// core's grid keeps that lateness from adding up.

#include "runtimes/core/core_control.h"

#include <functional>
#include <windows.h>

class WindowTimerWakeUp : public TimerWakeUp {
public:
    WindowTimerWakeUp(HWND window, std::function<void()> woke);
    ~WindowTimerWakeUp() override;
    WindowTimerWakeUp(const WindowTimerWakeUp&) = delete;
    WindowTimerWakeUp& operator=(const WindowTimerWakeUp&) = delete;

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
